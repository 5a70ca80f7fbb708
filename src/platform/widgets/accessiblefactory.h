#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

// Gives every widget of class Widget the accessible interface Interface,
// made as Interface(widget, arguments...), where the toolkit would give it
// a generic one. The toolkit asks its factories by class name, for the
// widget's class and each it derives from.
template <class Widget, class Interface, auto... arguments>
QAccessibleInterface *makeAccessible(const QString &className, QObject *object)
{
    if (object && object->isWidgetType()
        && className == QLatin1String(Widget::staticMetaObject.className()))
        return new Interface(static_cast<Widget *>(object), arguments...);
    return nullptr;
}

// Installs that factory, once for the whole run however often it is asked.
template <class Widget, class Interface, auto... arguments>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeAccessible<Widget, Interface, arguments...>);
        return true;
    }();
    Q_UNUSED(installed);
}
