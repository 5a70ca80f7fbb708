#include "platform/widgets/announcer.h"

#include "platform/widgets/widgetpartaccessible.h"

namespace {

// One piece of news: a notification of the window, with the text it tells.
class NoticeAccessible final : public WidgetPartAccessible
{
public:
    explicit NoticeAccessible(QWidget *window) : WidgetPartAccessible(window) {}

    void setNews(const QString &news) { m_news = news; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_news : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invalid = !isValid();
        s.readOnly = true;
        return s;
    }

protected:
    QRect localRect() const override { return {}; }

private:
    QString m_news;
};

} // namespace

Announcer::Announcer(QWidget *window) : m_window(window)
{}

Announcer::~Announcer()
{
    for (const QAccessible::Id id : m_notices) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QAccessible::Id &id = m_notices[m_next];
    m_next = (m_next + 1) % m_notices.size();
    if (!id)
        id = QAccessible::registerAccessibleInterface(new NoticeAccessible(m_window));
    auto *notice = static_cast<NoticeAccessible *>(QAccessible::accessibleInterface(id));
    notice->setNews(text);
    QAccessibleEvent appeared(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}
