#pragma once
// Shows the forms by name: creates and loads a form on its first show, brings
// it forward later, and loads it afresh after its window was closed. "End"
// stops every event at once and ends the program.

#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace dorvak::ui {

class Form;
struct Context;

class Navigator {
public:
    using Factory = std::function<Form*(Context&)>;

    Navigator();
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    void setContext(Context* ctx) { ctx_ = ctx; }
    void add(const QString& name, Factory factory);

    // Shows a form; a name with no form registered shows nothing (nullptr).
    Form* show(const QString& name);
    // The loaded form of that name, or nullptr.
    Form* find(const QString& name) const;
    template <typename T>
    T* find(const QString& name) const {
        return dynamic_cast<T*>(find(name));
    }

    // Ends the program: no further event runs, every window closes.
    void end();
    bool ending() const { return ending_; }
    // What ends the application (QCoreApplication::exit by default).
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // A form closed or destroyed: the next show creates it afresh.
    void forget(Form* form);

private:
    Context* ctx_ = nullptr;
    std::map<QString, Factory> factories_;
    std::map<QString, Form*> loaded_;
    bool ending_ = false;
    std::function<void()> quit_;
    QObject* blocker_ = nullptr;
};

}  // namespace dorvak::ui
