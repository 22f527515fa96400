// What a screen reader finds on both windows, what it hears when the verdict changes, and
// that the keyboard focus can always be seen.

#include "windows.h"

#include <QAccessible>
#include <QtTest>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace afairesi;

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
    std::unique_ptr<test::Program> program;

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
        program = std::make_unique<test::Program>();
        QTest::mouseClick(&program->startControls().Command1, Qt::LeftButton);
        QApplication::processEvents(); // the window system's activation arrives
        QCOMPARE(QApplication::activeWindow(), &program->exercise());
        events.clear();
    }
    void cleanup() { program.reset(); }

    void everyVisibleControlHasAGreekNameAndItsRole()
    {
        for (Form *window :
             std::initializer_list<Form *>{&program->start(), &program->exercise()}) {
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
            QCOMPARE(visible, window == &program->exercise() ? 17 : 5);
        }
    }

    void aVerdictIsAnnouncedWithoutAVisibleChange()
    {
        test::Form1Controls &ui = program->exerciseControls();
        QTest::mouseClick(&ui.Command1, Qt::LeftButton);
        QTest::keyClicks(&ui.c, QStringLiteral("7"));
        events.clear();
        QTest::mouseClick(&ui.Command2, Qt::LeftButton);
        auto alerts = std::count_if(events.begin(), events.end(), [&](const Heard &e) {
            return e.object == &ui.d && e.type == QAccessible::Alert;
        });
        QCOMPARE(alerts, 1);
        QCOMPARE(ui.d.accessibleDescription(), QStringLiteral("ΣΩΣΤΟ"));
        QCOMPARE(ui.d.Text(), QStringLiteral("Σ Ω Σ Τ Ο ")); // what the pupil sees is unchanged

        // Clearing the verdict for a new attempt is not announced.
        events.clear();
        QTest::mouseClick(&ui.Command1, Qt::LeftButton);
        QVERIFY(std::none_of(events.begin(), events.end(),
                             [](const Heard &e) { return e.type == QAccessible::Alert; }));
    }

    void theFocusCanBeSeen()
    {
        Form1 &form = program->exercise();
        test::Form1Controls &ui = program->exerciseControls();
        auto *frame = test::findControl(form, "focusFrame");
        QVERIFY(frame);
        for (QWidget *control : std::initializer_list<QWidget *>{&ui.c, &ui.Command1, &ui.Command2,
                                                                 &ui.Command3, &ui.Text1}) {
            control->setFocus();
            QVERIFY2(frame->isVisible(), qPrintable(control->objectName()));
            QVERIFY(frame->geometry().contains(control->geometry()));
            // The frame is drawn dark around the control, on any background.
            const QImage shot = form.grab().toImage();
            const QPoint corner = control->geometry().topLeft() - QPoint(2, 2);
            QVERIFY2(shot.pixelColor(corner).lightness() < 60, qPrintable(control->objectName()));
        }
        // Back on the start window, the frame there shows where the keyboard is, and the hidden
        // window's frame is gone.
        QTest::mouseClick(&ui.Command3, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &program->start());
        QVERIFY(!frame->isVisible());
        auto *startFrame = test::findControl(program->start(), "focusFrame");
        QVERIFY(startFrame->isVisible());
        QVERIFY(startFrame->geometry().contains(program->start().focusWidget()->geometry()));
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
