#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>

// A part of a widget that a screen reader sees as an object of its own (a
// drawn label, a letter of the board) although it is no widget: it has no
// children, takes no text, lies in its widget's window, and is invalid once
// its widget is gone. A subclass says what it is, what it is called, its
// state, and where it lies in its widget.
class WidgetPartAccessible : public QAccessibleInterface
{
public:
    explicit WidgetPartAccessible(QWidget *widget) : m_widget(widget) {}

    bool isValid() const override { return m_widget != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_widget);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_widget)
            return {};
        const QRect local = localRect();
        return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
    }

protected:
    // Where the part lies, in its widget's coordinates; asked only while the
    // widget lives.
    virtual QRect localRect() const = 0;

private:
    QPointer<QWidget> m_widget;
};
