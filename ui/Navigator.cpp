/*
 * Keeps one live form per name, made by its registered factory on demand. setContext and add must
 * come before show, which otherwise returns nullptr. Forms remove themselves from the loaded map
 * through forget.
 */
#include "ui/Navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "ui/Form.h"

namespace dorvak::ui {

namespace {
// Once the program ends, no event reaches any object any more: no click, no
// paint, no timer.
class EventBlocker final : public QObject {
public:
    // Returning true swallows the event. Deferred deletes still pass so that objects given to
    // deleteLater are freed.
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() != QEvent::DeferredDelete && e->type() != QEvent::Quit;
    }
};
}  // namespace

Navigator::Navigator() : quit_([] { QCoreApplication::exit(0); }) {}

Navigator::~Navigator() {
    if (blocker_) {
        QCoreApplication::instance()->removeEventFilter(blocker_);
        delete blocker_;
    }
    // Each form's destructor calls forget, which erases from loaded_; looping over a copy keeps
    // the iterators valid.
    auto forms = loaded_;
    loaded_.clear();
    for (auto& [name, form] : forms) delete form;
}

void Navigator::add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

Form* Navigator::show(const QString& name) {
    if (ending_ || !ctx_) return nullptr;
    Form* form = find(name);
    if (!form) {
        auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        form = it->second(*ctx_);
        // Stored before loading, so a show of the same name from inside Form_Load finds this form
        // instead of making another.
        loaded_[name] = form;
    }
    form->loadAndShow();
    return form;
}

Form* Navigator::find(const QString& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

// Matches by pointer, so a closed form destroyed late cannot remove a newer one of the same name.
void Navigator::forget(Form* form) {
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->second == form) {
            loaded_.erase(it);
            return;
        }
    }
}

void Navigator::end() {
    if (ending_) return;
    // Set first, so that a repeated end returns at once and show refuses new forms.
    ending_ = true;
    blocker_ = new EventBlocker;
    QCoreApplication::instance()->installEventFilter(blocker_);
    // Timers stop with their forms; every window goes at once.
    auto forms = loaded_;
    loaded_.clear();
    for (auto& [name, form] : forms) {
        for (auto* t : form->findChildren<QTimer*>()) t->stop();
        form->hide();
        delete form;
    }
    if (quit_) quit_();
}

}  // namespace dorvak::ui
