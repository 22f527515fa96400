// The run-time layer under the windows: the fonts that draw the layouts, the layouts' units,
// and the end of a run.

#include "faces.h"
#include "fonts.h"
#include "form1_layout.h"
#include "form2_layout.h"
#include "idle.h"
#include "placement.h"
#include "run_texts.h"
#include "windows.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGlyphRun>
#include <QMimeData>
#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>
#include <vector>

using namespace Qt::StringLiterals;

using namespace afairesi;

namespace {

// The Greek letters a stand-in must draw: the capitals and small letters, final sigma, and the
// letters with tonos and dialytika that Greek text is written with.
std::vector<char32_t> greekLetters()
{
    std::vector<char32_t> letters;
    for (char32_t ch = 0x0391; ch <= 0x03A9; ++ch)
        if (ch != 0x03A2) // unassigned
            letters.push_back(ch);
    for (char32_t ch = 0x03B1; ch <= 0x03C9; ++ch)
        letters.push_back(ch);
    for (const char32_t ch :
         {0x0386, 0x0388, 0x0389, 0x038A, 0x038C, 0x038E, 0x038F, 0x0390, 0x03AA, 0x03AB,
          0x03AC, 0x03AD, 0x03AE, 0x03AF, 0x03B0, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE})
        letters.push_back(ch);
    return letters;
}

// A family as Qt names it, without the " [foundry]" it adds where a family comes from two.
QString withoutFoundry(const QString &family)
{
    const qsizetype bracket = family.indexOf(u" ["_s);
    return bracket < 0 ? family : family.left(bracket);
}

// Every place and size of a layout, in twips, with the row it comes from.
std::vector<std::pair<QString, int>> twipsOf(const FormLayout &layout)
{
    std::vector<std::pair<QString, int>> all;
    auto box = [&](const char *name, const Box &b) {
        for (const int v : {b.left, b.top, b.width, b.height})
            all.emplace_back(QString::fromLatin1(name), v);
    };
    box("(window)", layout.client);
    for (const auto &row : layout.labels)
        box(row.name, row.box);
    for (const auto &row : layout.images)
        box(row.name, row.box);
    for (const auto &row : layout.textBoxes)
        box(row.name, row.box);
    for (const auto &row : layout.buttons)
        box(row.name, row.box);
    for (const auto &row : layout.lines)
        for (const int v : {row.x1, row.y1, row.x2, row.y2})
            all.emplace_back(QString::fromLatin1(row.name), v);
    return all;
}

// How a text box is given its font, its text and its visibility.
enum class Order { FontThenText, TextThenFont, ShownLater, DrawnOffScreen };

// The two kinds of text box, and every way text comes into one.
enum class Kind { SingleLine, MultiLine };
enum class Way {
    Typed,          // one key that writes the text
    InputMethod,    // an input method commits it
    Pasted,         // Ctrl+V from the clipboard
    Dropped,        // dragged in
    ReaderInserts,  // a screen reader inserts it at the end
    ReaderReplaces, // a screen reader puts it in place of the first character
    ReaderSets,     // a screen reader sets it as the whole text
    SetWhole,       // QLineEdit's or QPlainTextEdit's own call sets the text held and it
    ProgramSets,    // the program sets the text held and it, through the box
};

// A text box of either kind alone in a window, holding a text of '1's, with the focus and the
// caret at its end.
class BoxFixture
{
public:
    BoxFixture(Kind kind, int held)
    {
        m_window.resize(300, 200);
        const QFont font = makeFont(form1::kPalatino20Bold);
        if (kind == Kind::SingleLine) {
            m_single = new TextBox(&m_window);
            m_single->setFont(font);
            m_single->setText(QString(held, u'1'));
            m_single->setGeometry(0, 0, 200, 40);
        } else {
            m_multi = new MultiLineTextBox(&m_window, font);
            m_multi->setText(QString(held, u'1'));
            m_multi->setGeometry(0, 0, 300, 200);
        }
        m_window.show();
        widget().setFocus();
        QTest::keyClick(&widget(), Qt::Key_End, Qt::ControlModifier);
    }

    QWidget &widget() { return m_single ? static_cast<QWidget &>(*m_single) : *m_multi; }
    QString text() const { return m_single ? m_single->text() : m_multi->toPlainText(); }
    int caret() const
    {
        return m_single ? m_single->cursorPosition() : m_multi->textCursor().position();
    }
    QAccessibleInterface &accessible() { return *QAccessible::queryAccessibleInterface(&widget()); }

    void bring(Way way, const QString &added)
    {
        const QString held = text();
        switch (way) {
        case Way::Typed:
            QTest::sendKeyEvent(QTest::Click, &widget(), Qt::Key_unknown, added, Qt::NoModifier);
            break;
        case Way::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(added);
            QCoreApplication::sendEvent(&widget(), &commit);
            break;
        }
        case Way::Pasted:
            QApplication::clipboard()->setText(added);
            QTest::keyClick(&widget(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::Dropped: {
            QMimeData data;
            data.setText(added);
            QWidget &target = m_single ? widget() : *m_multi->viewport();
            const QPoint at = target.rect().bottomRight() - QPoint(2, 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&target, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&target, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&target, &drop);
            break;
        }
        case Way::ReaderInserts:
            accessible().editableTextInterface()->insertText(int(held.size()), added);
            break;
        case Way::ReaderReplaces:
            accessible().editableTextInterface()->replaceText(0, 1, added);
            break;
        case Way::ReaderSets:
            accessible().setText(QAccessible::Value, held + added);
            break;
        case Way::SetWhole:
            if (m_single)
                m_single->QLineEdit::setText(held + added);
            else
                m_multi->setPlainText(held + added);
            break;
        case Way::ProgramSets:
            if (m_single)
                m_single->setText(held + added);
            else
                m_multi->setText(held + added);
            break;
        }
    }

private:
    QWidget m_window;
    TextBox *m_single = nullptr;
    MultiLineTextBox *m_multi = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(afairesi::LayoutFont)

// A window of one button whose handler fails as the program's own code never should.
constexpr ButtonRow kFaultyButton[] = {{.name = "Command1",
                                        .box = {120, 120, 1815, 615},
                                        .back = Bgr{0x00C0C0C0},
                                        .font = kDefaultFont,
                                        .caption = u"Πάτα",
                                        .tabIndex = 0,
                                        .accessibleName = u"Πάτα"}};
constexpr FormLayout kFaultyLayout{.caption = u"Faulty",
                                   .client = {2790, 1845, 3000, 1500},
                                   .back = Bgr{0x00C0C0C0},
                                   .accessibleName = u"Δοκιμή",
                                   .labels = {},
                                   .images = {},
                                   .lines = {},
                                   .textBoxes = {},
                                   .buttons = kFaultyButton,
                                   .timers = {}};

class FaultyWindow final : public Form
{
public:
    FaultyWindow(Run &run, std::function<void()> fault)
        : Form(run, kFaultyLayout), m_fault(std::move(fault))
    {
        on(button(), &QPushButton::clicked, &FaultyWindow::press);
    }
    CommandButton &button() { return *findChild<CommandButton *>(u"Command1"_s); }

private:
    void press() { m_fault(); }
    std::function<void()> m_fault;
};

class tst_Runtime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }

    void layoutFontsAreDrawnByTheirStandIns_data();
    void layoutFontsAreDrawnByTheirStandIns();

    // A character that no stand-in has (a pupil may type anything into the band) is drawn by
    // the one fallback face, not left out.
    void charactersTheStandInsLackAreDrawnByTheFallbackFace()
    {
        const QFont font = makeFont(form2::kPalatino14Bold);
        QTextLayout layout(QStringLiteral("Α☃"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns())
            families << run.rawFont().familyName();
        families.sort();
        QCOMPARE(families, QStringList({QStringLiteral("DejaVu Sans"), QStringLiteral("P052")}));
    }

    // The window designer placed everything on whole pixels (15 twips each): a value that is
    // not a multiple of 15 is a typing error in a row, which would shift its control.
    void layoutsLieOnWholePixels()
    {
        for (const FormLayout *layout : {&form1::kLayout, &form2::kLayout})
            for (const auto &[name, twips] : twipsOf(*layout))
                QVERIFY2(twips % kTwipsPerPixel == 0,
                         qPrintable(name + u": " + QString::number(twips)));
    }

    // A box shows its text whatever order it was given its font, text and visibility in, in
    // the off-screen drawing that gets a window ready too; once shown, a screen reader reads
    // it, and meanwhile a hidden box holds its text for the program.
    void aTextBoxShowsItsTextWhateverTheOrder_data()
    {
        QTest::addColumn<Order>("order");
        QTest::newRow("font, then text") << Order::FontThenText;
        QTest::newRow("text, then font") << Order::TextThenFont;
        QTest::newRow("hidden, shown later") << Order::ShownLater;
        QTest::newRow("drawn off screen") << Order::DrawnOffScreen;
    }
    void aTextBoxShowsItsTextWhateverTheOrder()
    {
        QFETCH(Order, order);
        const QString text = u"Καλή αρχή"_s;
        const QFont font = makeFont(form2::kPalatino14Bold);
        QWidget window;
        window.resize(220, 150);
        TextBox reference(&window), box(&window), empty(&window);
        reference.setGeometry(0, 0, 200, 40);
        box.setGeometry(0, 50, 200, 40);
        empty.setGeometry(0, 100, 200, 40);
        reference.setFont(font);
        reference.setText(text);
        empty.setFont(font);
        if (order == Order::ShownLater)
            box.hide();
        if (order == Order::TextThenFont) {
            box.setText(text);
            box.setFont(font);
        } else {
            box.setFont(font);
            box.setText(text);
        }
        QCOMPARE(box.Text(), text);
        if (order == Order::DrawnOffScreen) {
            const QImage drawn = window.grab().toImage();
            QCOMPARE(drawn.copy(box.geometry()), drawn.copy(reference.geometry()));
            QVERIFY(drawn.copy(box.geometry()) != drawn.copy(empty.geometry()));
        }
        window.show();
        if (order == Order::ShownLater) {
            QVERIFY(!box.isVisible());
            box.show();
        }
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown, reference.grab().toImage());
        QVERIFY(shown != empty.grab().toImage());
        QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value), text);
    }

    // A box never holds more than its longest text, whatever brings the text and whatever the
    // characters are; the pupil is told each time the box refused or cut back what came, and
    // the program's own text is cut short without a word. What the box keeps ends with a whole
    // character: never half of a surrogate pair, never a letter without its accent.
    void aTextBoxKeepsItsLongestText_data();
    void aTextBoxKeepsItsLongestText();

    // Idle work waits for the window's first paint on screen (a drawing off screen does not
    // count), then runs in order, one step per pass of the event loop, steps that steps add
    // included; a step whose context has gone is left out.
    void idleWorkWaitsForTheFirstPaintAndTakesOneStepAPass()
    {
        QWidget window;
        window.resize(100, 100);
        IdleQueue idle;
        QSignalSpy started(&idle, &IdleQueue::started);
        QSignalSpy finished(&idle, &IdleQueue::finished);
        std::vector<int> ran;
        auto *gone = new QObject;
        idle.add([&] {
            ran.push_back(1);
            idle.add([&] { ran.push_back(4); });
        });
        idle.add([&] { ran.push_back(2); }, gone);
        idle.add([&] { ran.push_back(3); });
        delete gone;
        idle.startAfterFirstPaint(window);
        (void)window.grab();
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
        QVERIFY(ran.empty());
        QCOMPARE(started.size(), 0);

        window.show();
        for (int pass = 0; pass < 50 && !idle.isFinished(); ++pass) {
            const std::size_t before = ran.size();
            QCoreApplication::processEvents();
            QVERIFY(ran.size() - before <= 1);
        }
        QCOMPARE(ran, (std::vector{1, 3, 4}));
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
    }

    // Draining runs every waiting step at once, painted or not; stopping drops them, and
    // whatever is added afterwards.
    void idleWorkCanBeDrainedOrStopped()
    {
        IdleQueue idle;
        QSignalSpy finished(&idle, &IdleQueue::finished);
        std::vector<int> ran;
        idle.add([&] {
            ran.push_back(1);
            idle.add([&] { ran.push_back(2); });
        });
        idle.drain();
        QCOMPARE(ran, (std::vector{1, 2}));
        QVERIFY(idle.isFinished());
        QCOMPARE(finished.size(), 1);

        idle.add([&] { ran.push_back(3); });
        QVERIFY(!idle.isFinished());
        idle.stop();
        idle.add([&] { ran.push_back(4); });
        QVERIFY(idle.isFinished());
        idle.drain();
        QCOMPARE(ran, (std::vector{1, 2}));
        QCOMPARE(finished.size(), 1);
    }

    // End stops every timer of every window, hides them, runs its last step once, and no
    // handler and no idle work runs after it.
    void endEndsEverythingOnce()
    {
        test::Program program;
        QTest::mouseClick(&program.startControls().Command1, Qt::LeftButton);
        QTest::mouseClick(&program.exerciseControls().Command3, Qt::LeftButton);
        QVERIFY(!program.test.run.idle().isFinished()); // nothing painted yet
        program.test.run.End();
        program.test.run.End();
        QCOMPARE(program.test.ends, 1);
        QVERIFY(program.test.run.hasEnded());
        QVERIFY(program.test.run.idle().isFinished());
        for (QWidget *window :
             std::initializer_list<QWidget *>{&program.start(), &program.exercise()}) {
            QVERIFY(!window->isVisible());
            for (const QTimer *timer : window->findChildren<QTimer *>())
                QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        }
        const QString subtrahend = program.exerciseControls().b.Text();
        program.random.setValues({0.9f});
        program.exerciseControls().Command1.click();
        QCOMPARE(program.exerciseControls().b.Text(), subtrahend);
    }

    // A window manager's frame: a title bar above the client area and thin edges around it.
    // The window (the start window's 700 × 561 at its layout's place, 186, 123) moves by the
    // least amount that puts it with its frame inside the available area, and keeps the frame's
    // top-left corner, its title bar, inside where the area is too small for all of it.
    void placeKeepsTheFramedWindowWhole_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("place");
        const QMargins titled(1, 20, 1, 1);
        // clang-format off
        QTest::newRow("1024 x 768")              << QRect(0, 0, 1024, 768) << titled      << QPoint(186, 123);
        QTest::newRow("800 x 600")               << QRect(0, 0, 800, 600)  << titled      << QPoint(99, 38);
        QTest::newRow("800 x 600, no frame")     << QRect(0, 0, 800, 600)  << QMargins()  << QPoint(100, 39);
        QTest::newRow("exactly wide enough")     << QRect(0, 0, 887, 768)  << titled      << QPoint(186, 123);
        QTest::newRow("a panel below")           << QRect(0, 0, 1024, 680) << titled      << QPoint(186, 118);
        QTest::newRow("a panel on the left")     << QRect(200, 0, 824, 768) << titled     << QPoint(201, 123);
        QTest::newRow("too short: title bar kept") << QRect(0, 30, 800, 570) << titled    << QPoint(99, 50);
        QTest::newRow("too small all round")     << QRect(0, 0, 640, 480)  << titled      << QPoint(1, 20);
        // clang-format on
    }
    void placeKeepsTheFramedWindowWhole()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, place);
        QCOMPARE(placeOnScreen(QRect(186, 123, 700, 561), frame, available), place);
    }

    // A handler that fails by a fault of the program, not by a run-time error, is logged as a
    // fault and told to the pupil plainly, never as a mistake of theirs; the program goes on.
    void aFaultIsNoPupilsMistake_data()
    {
        QTest::addColumn<std::function<void()>>("fault");
        QTest::addColumn<QString>("logged");
        QTest::newRow("out of memory")
            << std::function<void()>([] { throw std::bad_alloc(); }) << u"bad_alloc"_s;
        QTest::newRow("a standard exception")
            << std::function<void()>([] { throw std::logic_error("no such step"); })
            << u"no such step"_s;
        QTest::newRow("of no known type")
            << std::function<void()>([] { throw 7; }) << u"no known type"_s;
    }
    void aFaultIsNoPupilsMistake()
    {
        QFETCH(std::function<void()>, fault);
        QFETCH(QString, logged);
        test::TestRun test;
        FaultyWindow window(test.run, fault);
        window.Show();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"a handler failed: .*"_s + logged));
        QTest::mouseClick(&window.button(), Qt::LeftButton);
        QCOMPARE(test.reporter.codes, std::vector{RuntimeError::Code::Fault});
        QCOMPARE(test.reporter.messages, std::vector{QString::fromUtf16(run::kSomethingWentWrong)});
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"a handler failed"_s));
        QTest::mouseClick(&window.button(), Qt::LeftButton); // and again: the program goes on
        QCOMPARE(test.reporter.codes.size(), 2U);
        QCOMPARE(test.ends, 0);
    }

    // A message over the exercise window: over the instructions, never above them, so clear
    // of the buttons above; on a screen too small for that, whole on the screen and, where
    // there is room, still clear of the buttons.
    void aMessageLiesWholeOnTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("window"); // the exercise window's client area, placed
        QTest::addColumn<QSize>("size");    // the message's client area
        QTest::addColumn<QPoint>("place");  // the message's frame
        const QSize usual(300, 120);
        // clang-format off
        QTest::newRow("1024 x 768: over the instructions") << QRect(0, 0, 1024, 768) << QPoint(186, 123) << usual << QPoint(385, 492);
        QTest::newRow("a panel below: over the instructions") << QRect(0, 0, 1024, 600) << QPoint(186, 38) << usual << QPoint(385, 407);
        QTest::newRow("640 x 480: above the buttons") << QRect(0, 0, 640, 480) << QPoint(1, 20) << usual << QPoint(200, 167);
        QTest::newRow("640 x 480, a tall message: whole, over the buttons") << QRect(0, 0, 640, 480) << QPoint(1, 20) << QSize(300, 300) << QPoint(200, 159);
        // clang-format on
    }
    void aMessageLiesWholeOnTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, window);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        const QMargins titled(1, 20, 1, 1);
        // The instructions (Text1) and the buttons (Command1 to Command3), in the window.
        const QRect over = QRect(112, 352, 473, 153).translated(window);
        const QRect keepClear = QRect(40, 288, 585, 49).translated(window);
        const QPoint placed = placeMessage(size, titled, over, keepClear, available);
        QCOMPARE(placed, place);
        QVERIFY(available.contains(QRect(placed, size.grownBy(titled))));
    }

    // What reaches a button of a window, key event by key event as the window system stamps
    // them: a press at the moment its key was let go is a repeat, marked or not; a press a
    // hand could make is not, however quick.
    void aPressAtTheMomentOfItsReleaseIsARepeat_data()
    {
        QTest::addColumn<QList<int>>("events"); // ms: > 0 a press at that time, < 0 a release
        QTest::addColumn<int>("clicks");
        QTest::newRow("one press") << QList<int>{100, -180} << 1;
        QTest::newRow("a repeat pair, same time stamp") << QList<int>{100, -760, 760, -800} << 1;
        QTest::newRow("a repeat pair, a few ms apart") << QList<int>{100, -760, 765, -800} << 1;
        QTest::newRow("two quick presses") << QList<int>{100, -160, 200, -260} << 2;
        QTest::newRow("a double tap, 15 ms between") << QList<int>{100, -160, 175, -230} << 2;
    }
    void aPressAtTheMomentOfItsReleaseIsARepeat()
    {
        QFETCH(QList<int>, events);
        QFETCH(int, clicks);
        QWidget window;
        auto *button = new CommandButton(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        for (const int at : events) {
            QKeyEvent event(at > 0 ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return,
                            Qt::NoModifier, 36, 0, 0, u"\r"_s);
            event.setTimestamp(quint64(std::abs(at)) + 1'000'000);
            QCoreApplication::sendEvent(window.windowHandle(), &event);
        }
        QCOMPARE(clicked.size(), clicks);
    }
};

void tst_Runtime::aTextBoxKeepsItsLongestText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("room"); // how many more characters the box takes, before
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("roomAfter"); // and after
    QTest::addColumn<bool>("told");

    const QString emoji = u"\U0001F600"_s; // a surrogate pair
    const QString privateUse = u"\uE000"_s;
    const QString zeroWidthSpace = u"\u200B"_s;
    const QString softHyphen = u"\u00AD"_s;         // a format character, drawn as nothing mid-line
    const QString flag = u"\U0001F1EC\U0001F1F7"_s; // two regional indicators, one character
    const QString accented = u"ab\u0301"_s;         // a, then b with a combining acute
    const QString lots = QString(20000, u'2');

    for (const Kind kind : {Kind::SingleLine, Kind::MultiLine}) {
        const char *box = kind == Kind::SingleLine ? "single" : "multi";
        const auto row = [&](const char *name, int room, Way way, const QString &added,
                             int roomAfter, bool told) {
            QTest::addRow("%s, %s", box, name) << kind << room << way << added << roomAfter << told;
        };
        // A full box takes no more, whatever the characters and the way.
        row("typed emoji, full", 0, Way::Typed, emoji, 0, true);
        row("typed private use, full", 0, Way::Typed, privateUse, 0, true);
        row("typed zero-width space, full", 0, Way::Typed, zeroWidthSpace, 0, true);
        row("typed soft hyphen, full", 0, Way::Typed, softHyphen, 0, true);
        row("typed emoji, one short", 1, Way::Typed, emoji, 1, true);
        row("input method, full", 0, Way::InputMethod, emoji, 0, true);
        row("pasted, full", 0, Way::Pasted, u"2"_s, 0, true);
        row("dropped, full", 0, Way::Dropped, u"2"_s, 0, true);
        row("screen reader inserts one, full", 0, Way::ReaderInserts, u"2"_s, 0, true);
        row("screen reader inserts lots, full", 0, Way::ReaderInserts, lots, 0, true);
        row("screen reader replaces with lots", 0, Way::ReaderReplaces, lots, 0, true);
        row("screen reader sets lots", 0, Way::ReaderSets, lots, 0, true);
        row("set whole, lots", 0, Way::SetWhole, lots, 0, true);
        // The program's own text is cut short, between whole characters.
        row("program sets lots", 0, Way::ProgramSets, lots, 0, false);
        row("program sets an emoji across the end", 1, Way::ProgramSets, emoji, 1, false);
        row("program sets an accent across the end", 2, Way::ProgramSets, accented, 1, false);
    }
    // Where the single-line box refuses whole, the multi-line box cuts back what a screen
    // reader brought, keeping whole characters only.
    const auto multi = [](const char *name, int room, const QString &added, int roomAfter) {
        QTest::newRow(name) << Kind::MultiLine << room << Way::ReaderInserts << added << roomAfter
                            << true;
    };
    multi("multi, screen reader inserts two emoji, room for one", 2, emoji + emoji, 0);
    multi("multi, screen reader inserts two emoji, room for one unit", 1, emoji + emoji, 1);
    multi("multi, screen reader inserts a flag, room for half", 2, flag, 2);
    multi("multi, screen reader inserts an accent across the end", 2, accented, 1);
    QTest::newRow("single, screen reader inserts two emoji, room for one")
        << Kind::SingleLine << 2 << Way::ReaderInserts << emoji + emoji << 2 << true;
}

void tst_Runtime::aTextBoxKeepsItsLongestText()
{
    QFETCH(Kind, kind);
    QFETCH(int, room);
    QFETCH(Way, way);
    QFETCH(QString, added);
    QFETCH(int, roomAfter);
    QFETCH(bool, told);
    const int longest =
        kind == Kind::SingleLine ? TextBox::kLongestText : MultiLineTextBox::kLongestText;
    BoxFixture box(kind, longest - room);
    // Both kinds of box have the signal.
    QSignalSpy tooLong(&box.widget(), SIGNAL(textTooLong()));
    box.bring(way, added);

    const QString text = box.text();
    QCOMPARE(text.size(), longest - roomAfter);
    QVERIFY(text.isValidUtf16());
    QVERIFY(!text.endsWith(u'b')); // the letter whose accent was cut off
    QCOMPARE(tooLong.size(), told ? 1 : 0);
    QCOMPARE(box.accessible().textInterface()->characterCount(), longest - roomAfter);
    QVERIFY(box.caret() <= text.size());

    // Undoing never brings back what was refused or cut.
    QTest::keyClick(&box.widget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(box.text().size() <= longest);
    QCOMPARE(tooLong.size(), told ? 1 : 0);
}

// Every font the layouts use, as the machine really draws it: the stand-in itself (not a
// look-alike fontconfig picked), at the converted pixel size, with every Greek letter.
void tst_Runtime::layoutFontsAreDrawnByTheirStandIns_data()
{
    QTest::addColumn<LayoutFont>("wanted");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");

    const QString p052 = QString::fromLatin1(kPalatinoStandIn.family);
    const QString z003 = QString::fromLatin1(kCorsivaStandIn.family);
    const QString sans = QString::fromLatin1(kSansStandIn.family);
    QTest::newRow("Palatino 20.25 bold")
        << LayoutFont{"Palatino Linotype", 20.25, true} << p052 << 27;
    QTest::newRow("Palatino 21.75 bold")
        << LayoutFont{"Palatino Linotype", 21.75, true} << p052 << 29;
    QTest::newRow("Palatino 14.25 bold")
        << LayoutFont{"Palatino Linotype", 14.25, true} << p052 << 19;
    QTest::newRow("Corsiva 20.25 bold italic")
        << LayoutFont{"Monotype Corsiva", 20.25, true, true} << z003 << 27;
    QTest::newRow("Corsiva 15.75 bold italic")
        << LayoutFont{"Monotype Corsiva", 15.75, true, true} << z003 << 21;
    QTest::newRow("default 8.25") << LayoutFont{"MS Sans Serif", 8.25, false} << sans << 11;
    QTest::newRow("Sans 8.25 bold") << LayoutFont{"MS Sans Serif", 8.25, true} << sans << 11;
    QTest::newRow("Sans 12 bold") << LayoutFont{"MS Sans Serif", 12.0, true} << sans << 16;
    QTest::newRow("Sans 13.5 bold") << LayoutFont{"MS Sans Serif", 13.5, true} << sans << 18;
    QTest::newRow("Sans 18") << LayoutFont{"MS Sans Serif", 18.0, false} << sans << 24;
    QTest::newRow("Sans 18 bold") << LayoutFont{"MS Sans Serif", 18.0, true} << sans << 24;
}

void tst_Runtime::layoutFontsAreDrawnByTheirStandIns()
{
    QFETCH(LayoutFont, wanted);
    QFETCH(QString, family);
    QFETCH(int, pixels);

    const QFont font = afairesi::makeFont(wanted);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), wanted.bold);
    QCOMPARE(font.italic(), wanted.italic);
    QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);

    // The family itself, whatever foundry Qt may name after it (as "P052 [UKWN]") where a
    // family is installed twice; that the program holds each face once is the fonts' own test.
    const QFontInfo info(font);
    QCOMPARE(withoutFoundry(info.family()), family);
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.italic(), wanted.italic);

    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(withoutFoundry(raw.familyName()), family);
    QString missing;
    for (const char32_t letter : greekLetters())
        if (!raw.supportsCharacter(letter))
            missing += u" U+%1"_s.arg(uint(letter), 4, 16, QLatin1Char('0'));
    QVERIFY2(missing.isEmpty(), qPrintable(family + u" cannot draw"_s + missing));
}

AFAIRESI_TEST_MAIN(tst_Runtime)
#include "tst_runtime.moc"
