// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "imagecontrol.h"
#include "panel.h"
#include "picturebox.h"
#include "twipslabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace {

// A plain top-level widget: Qt calls it a filler; it is the window.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = widget()->isActiveWindow();
        return s;
    }
};

// A label that is pressed like a button: a dot of the board.
class DotButtonInterface : public QAccessibleWidget {
public:
    explicit DotButtonInterface(TwipsLabel* label) : QAccessibleWidget(label, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    TwipsLabel* label() const { return static_cast<TwipsLabel*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->text();
        // Screen readers speak a push button's description, not its checked state.
        if (t == QAccessible::Description)
            return label()->isChecked() ? QCoreApplication::translate("Accessibility", "unito")
                                        : QString();
        if (t == QAccessible::Help)
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = label()->isChecked();
        s.focusable = label()->isEnabled() || label()->isFocusShown();
        s.focused = label()->isFocusShown();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class PictureBoxInterface : public QAccessibleWidget {
public:
    explicit PictureBoxInterface(PictureBox* box) : QAccessibleWidget(box, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<PictureBox*>(widget())->clicked();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Until it is shown, nothing of the picture may be read: not its name, and not
// that it is there.
class ImageInterface : public QAccessibleWidget {
public:
    explicit ImageInterface(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        if (!widget()->isVisible())
            return {};
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return {};
    }
};

// Before Qt could announce, a screen reader (Orca) speaks a notification that
// comes to show, while it cannot read a changed name or description of the
// object with the focus through Qt. The announcer is such a notification: it
// has no size and draws nothing, so it is never seen.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

Announcer* announcerOf(QWidget* near, bool create)
{
    QWidget* window = near->window();
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer && create)
        announcer = new Announcer(window);
    return announcer;
}

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Each class is looked up from the most derived one upwards: answer only for
    // the object's own class, and leave Qt's widgets to Qt.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* label = qobject_cast<TwipsLabel*>(object))
        return label->isPushButton() ? new DotButtonInterface(label) : nullptr;
    if (auto* box = qobject_cast<PictureBox*>(object))
        return new PictureBoxInterface(box);
    if (qobject_cast<ImageControl*>(object))
        return new ImageInterface(widget);
    if (qobject_cast<Announcer*>(object))
        return new AnnouncerInterface(widget);
    if (qobject_cast<Panel*>(object))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (widget->isWindow() && widget->windowType() == Qt::Window &&
        !className.startsWith(QLatin1Char('Q')))
        return new WindowInterface(widget);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void announce(QWidget* near, const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(near, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    Announcer* announcer = announcerOf(near, true);
    announcer->hide();
    announcer->setAccessibleName(message);
    announcer->show();
#endif
}

void clearAnnouncement(QWidget* near)
{
    if (Announcer* announcer = announcerOf(near, false)) {
        announcer->hide();
        announcer->setAccessibleName(QString());
    }
}

} // namespace Accessibility

#include "accessibility.moc"
