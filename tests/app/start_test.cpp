// Starting the program itself: with no graphical desktop to reach, it says so
// in one plain line and ends with status 1, not with Qt's abort and its advice
// to reinstall; with a window system named it starts.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/Application.h"

namespace {

// The environment of a user's shell with no window system in it, plus `set`.
QProcessEnvironment environment(const QStringList& set) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) env.remove(name);
    for (const QString& kv : set) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    return env;
}

}  // namespace

TEST(Start, WithNoDesktopSaysSoInOneLineAndFails) {
    // No X server answers at :987 on a test machine.
    ASSERT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X987"));
    struct Case {
        const char* what;
        QStringList set;
    };
    const Case cases[] = {
        {"no window system named", {}},
        {"an X display that no server answers", {"DISPLAY=:987"}},
        {"a Wayland display alone", {"WAYLAND_DISPLAY=dorvak-test-none-987"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QProcess p;
        p.setProcessEnvironment(environment(k.set));
        p.start(DORVAK_PROGRAM, {});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no abort, no core";
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()).toStdString(),
                  std::string(dorvak::ui::kNoDesktopLine) + "\n");
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
}

TEST(Start, WithAWindowSystemNamedItStarts) {
    QTemporaryDir runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess p;
    p.setProcessEnvironment(environment({"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.path()}));
    p.start(DORVAK_PROGRAM, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Still running with its title window open.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished(10000);
}
