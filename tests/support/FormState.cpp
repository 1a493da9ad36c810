/*
 * Turns a form's named controls into sorted lines of text, so that two snapshots can be compared
 * as plain string lists.
 */
#include "support/FormState.h"

#include <QLabel>
#include <map>

#include "ui/Controls.h"

namespace dorvak::test {

QStringList formState(const ui::Form& form) {
    // The map sorts by name, which keeps the lines independent of the order the children were
    // created in. If two children share a name, the later one replaces the earlier.
    std::map<QString, QWidget*> named;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty()) named[w->objectName()] = w;

    QStringList lines;
    for (const auto& [name, w] : named) {
        // isHidden tells the control's own state, so hiding the whole form doesn't change the
        // line.
        QString line = name + (w->isHidden() ? " hidden" : " shown");
        if (auto* t = dynamic_cast<QLineEdit*>(w))
            line += " text=" + t->text();
        else if (auto* l = dynamic_cast<QLabel*>(w))
            line += " text=" + l->text();
        else if (auto* c = dynamic_cast<ui::CheckBox*>(w))
            line += " value=" + QString::number(c->value());
        else if (auto* o = dynamic_cast<ui::OptionButton*>(w))
            line += o->selected() ? " selected" : " clear";
        else if (auto* s = dynamic_cast<QScrollBar*>(w))
            line += " at=" + QString::number(s->value());
        else if (auto* b = dynamic_cast<ui::ListBox*>(w))
            line += " items=" + b->items().join(',');
        // Controls of other kinds still get a line, with name and visibility only.
        lines << line;
    }
    return lines;
}

}  // namespace dorvak::test
