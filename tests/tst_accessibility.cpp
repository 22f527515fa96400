// What a screen reader finds on both windows, what it hears when the verdict changes, and
// that the keyboard focus can always be seen.

#include "navigation.h"
#include "test_support.h"

#include <QAccessible>
#include <QtTest>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace afairesi;
using afairesi::test::EndRecorder;
using afairesi::test::FixedRandomSource;

namespace {

struct Heard
{
    QObject *object;
    QAccessible::Event type;
};
std::vector<Heard> events;

void recordEvent(QAccessibleEvent *event)
{
    events.push_back({event->object(), event->type()});
}

bool hasGreek(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar ch) { return ch.unicode() >= 0x0370 && ch.unicode() <= 0x03FF; });
}

QAccessible::Role expectedRole(const QObject *object)
{
    if (qobject_cast<const CommandButton *>(object))
        return QAccessible::Button;
    if (qobject_cast<const TextBox *>(object) || qobject_cast<const MultiLineTextBox *>(object))
        return QAccessible::EditableText;
    if (qobject_cast<const Label *>(object))
        return QAccessible::StaticText;
    if (qobject_cast<const Image *>(object))
        return QAccessible::Graphic;
    return QAccessible::NoRole;
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private:
    FixedRandomSource random{{0.3f}};
    std::unique_ptr<EndRecorder> ends;
    std::unique_ptr<Navigation> navigation;

private Q_SLOTS:
    void initTestCase()
    {
        test::setUpApplication();
        QAccessible::installUpdateHandler(recordEvent);
        // As if a screen reader were listening: the headless platform has no bridge of its own.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void init()
    {
        ends = std::make_unique<EndRecorder>();
        navigation = std::make_unique<Navigation>(random);
        navigation->start();
        QTest::mouseClick(&navigation->startWindow().Command1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(navigation->exerciseWindow()));
        events.clear();
    }
    void cleanup()
    {
        navigation.reset();
        ends.reset();
    }

    void everyVisibleControlHasAGreekNameAndItsRole()
    {
        for (Form *window : std::initializer_list<Form *>{&navigation->startWindow(),
                                                          navigation->exerciseWindow()}) {
            QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
            QVERIFY(root);
            QVERIFY2(hasGreek(root->text(QAccessible::Name)), qPrintable(window->windowTitle()));
            QCOMPARE(window->windowTitle().left(4), QStringLiteral("Form"));
            int visible = 0;
            for (int i = 0; i < root->childCount(); ++i) {
                QAccessibleInterface *child = root->child(i);
                QObject *object = child->object();
                const QAccessible::Role role = expectedRole(object);
                if (role == QAccessible::NoRole || static_cast<QWidget *>(object)->isHidden())
                    continue; // the line layer and the focus frame are only drawings
                ++visible;
                const QString name = child->text(QAccessible::Name);
                QVERIFY2(hasGreek(name), qPrintable(object->objectName() + u": " + name));
                QVERIFY2(child->role() == role || (role == QAccessible::Button &&
                                                   child->role() == QAccessible::PushButton),
                         qPrintable(object->objectName()));
            }
            // The start window shows 5 controls, the exercise window 17.
            QCOMPARE(visible, window == navigation->exerciseWindow() ? 17 : 5);
        }
    }

    void aVerdictIsAnnouncedWithoutAVisibleChange()
    {
        Form1 &form = *navigation->exerciseWindow();
        QTest::mouseClick(&form.Command1, Qt::LeftButton);
        QTest::keyClicks(&form.c, QStringLiteral("7"));
        events.clear();
        QTest::mouseClick(&form.Command2, Qt::LeftButton);
        auto alerts = std::count_if(events.begin(), events.end(), [&](const Heard &e) {
            return e.object == &form.d && e.type == QAccessible::Alert;
        });
        QCOMPARE(alerts, 1);
        QCOMPARE(form.d.accessibleDescription(), QStringLiteral("ΣΩΣΤΟ"));
        QCOMPARE(form.d.Text(), QStringLiteral("Σ Ω Σ Τ Ο ")); // what the pupil sees is unchanged

        // Clearing the verdict for a new attempt is not announced.
        events.clear();
        QTest::mouseClick(&form.Command1, Qt::LeftButton);
        QVERIFY(std::none_of(events.begin(), events.end(),
                             [](const Heard &e) { return e.type == QAccessible::Alert; }));
    }

    void theFocusCanBeSeen()
    {
        Form1 &form = *navigation->exerciseWindow();
        auto *frame = test::findControl(form, "focusFrame");
        QVERIFY(frame);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 &form.c, &form.Command1, &form.Command2, &form.Command3, &form.Text1}) {
            control->setFocus();
            QVERIFY2(frame->isVisible(), qPrintable(control->objectName()));
            QVERIFY(frame->geometry().contains(control->geometry()));
            // The frame is drawn dark around the control, on any background.
            const QImage shot = form.grab().toImage();
            const QPoint corner = control->geometry().topLeft() - QPoint(2, 2);
            QVERIFY2(shot.pixelColor(corner).lightness() < 60, qPrintable(control->objectName()));
        }
        // A click does not take the frame away from a control in another window.
        QTest::mouseClick(&form.Command3, Qt::LeftButton);
        QVERIFY(!frame->isVisible() || frame->parentWidget() == &form);
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
