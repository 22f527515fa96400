// What a screen reader finds on both windows, what it hears when a subtraction is posed and
// when a verdict is given, and that the keyboard focus can always be seen.

#include "accessible.h"
#include "announcer.h"
#include "application.h"
#include "exercise_texts.h"
#include "focus_frame.h"
#include "navigation.h"
#include "run.h"
#include "runtime_error.h"
#include "windows.h"

#include <QAccessible>
#include <QMessageBox>
#include <QtTest>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

using namespace afairesi;

using Control = afairesi::test::AnyControl<afairesi::test::Program>;

namespace {

// An event as a screen reader receives it: what the object was called at that moment, and
// what it says at once when it is an announcement.
struct Heard
{
    QObject *object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name, description;
    QString announced;
};
std::vector<Heard> events;

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    Heard heard{event->object(),
                event->type(),
                iface ? iface->role() : QAccessible::NoRole,
                iface ? iface->text(QAccessible::Name) : QString(),
                iface ? iface->text(QAccessible::Description) : QString(),
                {}};
#ifdef AFAIRESI_ANNOUNCEMENTS
    if (event->type() == QAccessible::Announcement)
        heard.announced = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    // A window whose value changes to a text: UI Automation raises that as a notification.
    if (event->type() == QAccessible::ValueChanged && event->object() &&
        event->object()->isWidgetType() && static_cast<QWidget *>(event->object())->isWindow()) {
        const QVariant value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        if (value.typeId() == QMetaType::QString)
            heard.announced = value.toString();
    }
    events.push_back(heard);
}

// What a screen reader speaks at once, wherever the focus is, by whichever means the announcer
// was built with: each notification that shows (its name, then its description), each
// announcement or each change of a window's value to a text (its text).
QStringList announcements()
{
    QStringList said;
    for (const Heard &e : events) {
        if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
            said.append(e.description.isEmpty() ? e.name : e.name + u'\n' + e.description);
        else if (!e.announced.isEmpty())
            said.append(e.announced);
    }
    return said;
}

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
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

// Where a control lies for the pupil when a screen reader asks something of it.
enum class Reach {
    HiddenWindow,  // its window has been hidden; a screen reader kept what it found of it
    UnderAMessage, // a message is open over its window
    WithinReach,   // shown, and nothing over it
};

// What a screen reader asks of a control, through the control's accessible interface as AT-SPI
// hands it on.
enum class Request { Press, Focus, Insert, Replace, Delete, SetValue, MoveCaret, Select };

void ask(QAccessibleInterface &control, Request request)
{
    QAccessibleEditableTextInterface *edit = control.editableTextInterface();
    QAccessibleTextInterface *text = control.textInterface();
    switch (request) {
    case Request::Press:
        QVERIFY(control.actionInterface());
        control.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    case Request::Focus:
        QVERIFY(control.actionInterface());
        control.actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        return;
    case Request::SetValue:
        control.setText(QAccessible::Value, u"5"_s);
        return;
    case Request::Insert:
    case Request::Replace:
    case Request::Delete:
        QVERIFY(edit && text);
        if (request == Request::Insert)
            edit->insertText(0, u"5"_s);
        else if (request == Request::Replace)
            edit->replaceText(0, text->characterCount(), u"5"_s);
        else
            edit->deleteText(0, text->characterCount());
        return;
    case Request::MoveCaret:
    case Request::Select:
        QVERIFY(text);
        if (request == Request::MoveCaret)
            text->setCursorPosition(0);
        else
            text->setSelection(0, 0, 1);
        return;
    }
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

    // Each window is a frame whose children are exactly its shown controls, each with a Greek
    // name and its role: the hidden frame holders, the line layer, the focus frame and the
    // announcer are not there for a screen reader.
    void eachWindowIsAFrameOfItsShownControls()
    {
        for (Form *window :
             std::initializer_list<Form *>{&program->start(), &program->exercise()}) {
            QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
            QVERIFY(root);
            QCOMPARE(root->role(), QAccessible::Window);
            QVERIFY2(hasGreek(root->text(QAccessible::Name)), qPrintable(window->windowTitle()));
            QCOMPARE(window->windowTitle().left(4), u"Form"_s);

            QList<QObject *> shown;
            for (QObject *child : window->children()) {
                auto *control = qobject_cast<QWidget *>(child);
                if (control && !control->isHidden() && expectedRole(control) != QAccessible::NoRole)
                    shown.append(control);
            }
            // The start window shows 5 controls, the exercise window 17.
            QCOMPARE(shown.size(), window == &program->exercise() ? 17 : 5);
            QCOMPARE(root->childCount(), shown.size());
            for (int i = 0; i < root->childCount(); ++i) {
                QAccessibleInterface *child = root->child(i);
                QObject *object = child->object();
                QCOMPARE(object, shown.at(i));
                QCOMPARE(root->indexOfChild(child), i);
                QCOMPARE(child->parent(), root);
                const QString name = child->text(QAccessible::Name);
                QVERIFY2(hasGreek(name), qPrintable(object->objectName() + u": " + name));
                const QAccessible::Role role = expectedRole(object);
                QVERIFY2(child->role() == role || (role == QAccessible::Button &&
                                                   child->role() == QAccessible::PushButton),
                         qPrintable(object->objectName()));
            }
            // What is left out has no place: a screen reader asking for it learns that.
            // (the line layer and the focus frame, drawn for the eye, and the announcer).
            int leftOut = 0;
            for (QWidget *drawing : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const AccessibleKind kind = accessibleKind(*drawing);
                if (kind != AccessibleKind::Decoration && kind != AccessibleKind::Notification)
                    continue;
                ++leftOut;
                QCOMPARE(root->indexOfChild(QAccessible::queryAccessibleInterface(drawing)), -1);
            }
            QCOMPARE(leftOut, 3);
        }
    }

    void aNewAttemptSaysTheSubtraction()
    {
        test::Form1Controls &ui = program->exerciseControls();
        QTest::mouseClick(&ui.Command1, Qt::LeftButton); // the draw 0.3 gives b = 3
        QCOMPARE(announcements(), QStringList{u"10 μείον 3 ίσον;"_s});
        // The answer box, where the focus goes, says it again whenever the pupil comes back.
        QCOMPARE(ui.c.accessibleDescription(),
                 u"10 μείον 3 ίσον; "_s + text(exercise::kAnswerDescription));
        QCOMPARE(QApplication::focusWidget(), &ui.c);
    }

    void aVerdictIsSaidWhereTheFocusIs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("tally");
        QTest::newRow("right, clicked") << "7" << false << "Σωστό"
                                        << "Σωστές απαντήσεις: 1";
        QTest::newRow("right, Space") << "7" << true << "Σωστό"
                                      << "Σωστές απαντήσεις: 1";
        QTest::newRow("wrong, clicked") << "6" << false << "Λάθος"
                                        << "Λάθος απαντήσεις: 1";
        QTest::newRow("wrong, Space") << "6" << true << "Λάθος"
                                      << "Λάθος απαντήσεις: 1";
    }
    void aVerdictIsSaidWhereTheFocusIs()
    {
        QFETCH(QString, answer);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, verdict);
        QFETCH(QString, tally);
        test::Form1Controls &ui = program->exerciseControls();
        QTest::mouseClick(&ui.Command1, Qt::LeftButton); // 10 − 3
        test::typeText(ui.c, answer);
        if (byKeyboard) {
            ui.Command2.setFocus(Qt::TabFocusReason);
            events.clear();
            QTest::keyClick(&ui.Command2, Qt::Key_Space);
        } else {
            events.clear();
            QTest::mouseClick(&ui.Command2, Qt::LeftButton);
        }
        const QStringList said = announcements();
        QCOMPARE(said.size(), 1);
        // The verdict first, as a word of its own, then the tally, and nothing else.
        const QRegularExpression verdictThenTally(u"^"_s + verdict + u"[\\s\\p{P}]+"_s +
                                                  QRegularExpression::escape(tally) + u"$"_s);
        QVERIFY2(verdictThenTally.match(said[0]).hasMatch(), qPrintable(said[0]));
        // The focus stays on the button, the announcer leaves no trace, the pupil sees the
        // verdict as it always was.
        QCOMPARE(QApplication::focusWidget(), &ui.Command2);
        QVERIFY(program->exercise()
                    .findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly)
                    ->isHidden());
        QCOMPARE(ui.d.Text(),
                 text(verdict == u"Σωστό" ? exercise::kCorrectVerdict : exercise::kWrongVerdict));
    }

    void anAnnouncementChangesNothingOnScreen()
    {
        Form1 &form = program->exercise();
        test::Form1Controls &ui = program->exerciseControls();
        ui.Command2.setFocus();
        const QImage before = form.grab().toImage();
        events.clear();
        form.announce(u"Σωστό"_s, u"Σωστές απαντήσεις: 1"_s);
        QCOMPARE(announcements().size(), 1);
        QCOMPARE(form.grab().toImage(), before);
        QCOMPARE(QApplication::focusWidget(), &ui.Command2);
    }

    // A message that opens is read by the screen reader itself where it reads alerts (AT-SPI);
    // where it would hear only that the focus moved to the message's button (UI Automation),
    // the message's text is said, once, as it opens.
    void aMessageIsHeardAsItOpens()
    {
        Form1 &form = program->exercise();
        events.clear();
        MessageBoxReporter().report(form, {form.rect(), {}},
                                    RuntimeError(RuntimeError::Code::TextTooLong),
                                    u"Πάτησε «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»."_s);
        auto *box = form.findChild<QMessageBox *>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(announcements(), AFAIRESI_MESSAGES_READ_AS_THEY_OPEN
                                      ? QStringList()
                                      : QStringList{u"Πάτησε «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»."_s});
        delete box;
    }

    void theFocusCanBeSeen()
    {
        Form1 &form = program->exercise();
        test::Form1Controls &ui = program->exerciseControls();
        auto *frame = form.findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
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
        auto *startFrame =
            program->start().findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(startFrame->isVisible());
        QVERIFY(startFrame->geometry().contains(program->start().focusWidget()->geometry()));
    }

    // A screen reader keeps what it once found of a window, and may ask something of a control
    // at any time (AT-SPI hands it to the control's accessible interface): a press, the focus,
    // an edit of a box's text, a move of its caret, a selection. Out of the pupil's reach (on a
    // hidden window, or under a message) the control does nothing, as a click there would do
    // nothing: the run does not end, no window switches, no message opens, no text or caret
    // changes, the focus stays. Within reach the same request does what it asks.
    void requestsOutOfReachDoNothing_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<Request>("request");
        using test::anyControl;
        using test::Form1Ref;
        using test::Form2Ref;
        using test::Program;
        struct Case
        {
            const char *name;
            Control control;
            Request request;
        };
        const auto answer = anyControl<Program>(Form1Ref<TextBox>("c"));
        const Case cases[] = {
            {"«Τ Ε Λ Ο Σ», press", anyControl<Program>(Form2Ref<CommandButton>("Command2")),
             Request::Press},
            {"«Α Ρ Χ Η», press", anyControl<Program>(Form2Ref<CommandButton>("Command1")),
             Request::Press},
            {"«Τ Ε Λ Ο Σ», focus", anyControl<Program>(Form2Ref<CommandButton>("Command2")),
             Request::Focus},
            {"the band, an insert", anyControl<Program>(Form2Ref<TextBox>("Text4")),
             Request::Insert},
            {"«ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ», press", anyControl<Program>(Form1Ref<CommandButton>("Command1")),
             Request::Press},
            {"«ΕΛΕΓΧΟΣ», press", anyControl<Program>(Form1Ref<CommandButton>("Command2")),
             Request::Press},
            {"«ΕΠΙΣΤΡΟΦΗ», press", anyControl<Program>(Form1Ref<CommandButton>("Command3")),
             Request::Press},
            {"the answer, an insert", answer, Request::Insert},
            {"the answer, a replacement", answer, Request::Replace},
            {"the answer, a deletion", answer, Request::Delete},
            {"the answer, a new value", answer, Request::SetValue},
            {"the answer, the caret", answer, Request::MoveCaret},
            {"the answer, a selection", answer, Request::Select},
            {"the instructions, an insert",
             anyControl<Program>(Form1Ref<MultiLineTextBox>("Text1")), Request::Insert},
            {"the instructions, focus", anyControl<Program>(Form1Ref<MultiLineTextBox>("Text1")),
             Request::Focus},
        };
        const std::pair<const char *, Reach> reaches[] = {{"hidden", Reach::HiddenWindow},
                                                          {"under a message", Reach::UnderAMessage},
                                                          {"within reach", Reach::WithinReach}};
        for (const auto &[where, reach] : reaches)
            for (const Case &c : cases)
                QTest::addRow("%s: %s", where, c.name) << c.control << reach << c.request;
    }
    void requestsOutOfReachDoNothing()
    {
        QFETCH(Control, control);
        QFETCH(Reach, reach);
        QFETCH(Request, request);
        Form1 &exercise = program->exercise();
        test::Form1Controls &ui = program->exerciseControls();
        ui.c.setText(u"12"_s); // the caret at its end
        QWidget &target = control(*program);
        Form &window = *static_cast<Form *>(target.window());
        const bool onStart = &window == &program->start();
        if (onStart == (reach != Reach::HiddenWindow)) // back to the start window
            QTest::mouseClick(&ui.Command3, Qt::LeftButton);
        QCOMPARE(window.isVisible(), reach != Reach::HiddenWindow);
        if (reach == Reach::UnderAMessage) {
            auto *message = new QMessageBox(QMessageBox::Information, u"Βοήθεια"_s, u"…"_s,
                                            QMessageBox::Ok, &window);
            message->setAttribute(Qt::WA_DeleteOnClose);
            message->setWindowModality(Qt::WindowModal);
            message->open();
        }

        // What the pupil could see change, and the run.
        auto seen = [&] {
            QStringList seen;
            seen << u"ended %1 times"_s.arg(program->test.ends)
                 << u"start window %1"_s.arg(program->start().isVisible())
                 << u"exercise window %1"_s.arg(exercise.isVisible())
                 << u"%1 reports"_s.arg(program->test.reporter.messages.size())
                 << u"%1 draws"_s.arg(program->random.randomizeCount);
            for (Form *form : std::initializer_list<Form *>{&program->start(), &exercise}) {
                seen << u"focus on "_s + form->focusWidget()->objectName();
                for (const CommandButton *button : form->findChildren<CommandButton *>())
                    seen << button->objectName() + (button->isDown() ? u" down"_s : u" up"_s);
            }
            seen << u"answer "_s + ui.c.Text() + u" caret %1"_s.arg(ui.c.cursorPosition())
                 << u"selected "_s + ui.c.selectedText()
                 << u"band "_s + program->startControls().Text4.Text()
                 << u"instructions of %1 characters, from "_s.arg(ui.Text1.Text().size()) +
                        ui.Text1.Text().left(12);
            return seen;
        };
        const QStringList before = seen();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&target);
        QVERIFY(accessible);
        ask(*accessible, request);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        if (reach == Reach::WithinReach)
            QVERIFY2(seen() != before, qPrintable(before.join(u"; ")));
        else
            QCOMPARE(seen(), before);
    }

    // A screen reader can press a button without the mouse (AT-SPI's DoAction, which Orca
    // uses, comes to the button's press action). While a message is open over the window, such
    // a press does nothing, as a click does: no window switches behind the message, no second
    // message stacks on it, no new subtraction is posed. Once the message is closed, a press
    // works again.
    void actionsBehindAMessageDoNothing()
    {
        program.reset();
        int ends = 0;
        Run run(nullptr, [&] { ++ends; }); // the program's own message box
        test::FixedRandomSource random({0.3f});
        Application application(*qGuiApp, run, random, Application::Hearing::Nothing);
        Navigation &navigation = application.navigation();
        QTest::mouseClick(&application.start().control<CommandButton>("Command1"), Qt::LeftButton);
        Form1 &window = *navigation.exerciseWindow();
        test::Form1Controls ui(window);
        QTest::mouseClick(&ui.Command2, Qt::LeftButton); // a check before any new attempt
        auto messages = [&] {
            int shown = 0;
            for (const QMessageBox *box : window.findChildren<QMessageBox *>())
                shown += box->isVisible() ? 1 : 0;
            return shown;
        };
        QCOMPARE(messages(), 1);

        auto press = [](CommandButton &button) {
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(&button);
            QVERIFY(control && control->actionInterface());
            const QString pressAction = QAccessibleActionInterface::pressAction();
            QVERIFY(control->actionInterface()->actionNames().contains(pressAction));
            control->actionInterface()->doAction(pressAction);
        };
        for (CommandButton *button : {&ui.Command1, &ui.Command2, &ui.Command3}) {
            QSignalSpy pressed(button, &QAbstractButton::pressed);
            press(*button);
            QVERIFY2(pressed.isEmpty() && !button->isDown(), qPrintable(button->objectName()));
            QCoreApplication::processEvents();
            QCOMPARE(messages(), 1);
            QVERIFY(window.isVisible() && !navigation.startWindow().isVisible());
            QVERIFY(ui.b.Text().isEmpty());
            QCOMPARE(random.randomizeCount, 0);
        }
        // Nor does the keyboard focus move to a control behind the message.
        QWidget *focus = window.focusWidget();
        QAccessible::queryAccessibleInterface(&ui.Command3)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(window.focusWidget(), focus);

        QMessageBox *box = window.findChild<QMessageBox *>();
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        QCOMPARE(messages(), 0);
        QSignalSpy pressed(&ui.Command3, &QAbstractButton::pressed);
        press(ui.Command3);
        QCOMPARE(pressed.size(), 1); // the press is under way, as a press by the mouse would be
        QCOMPARE(ends, 0);
    }
};

AFAIRESI_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
