// The picture animations and the alternating texts: as plain classes on a few controls, and
// as the exercise window runs them. Ticks are delivered by hand.

#include "caption_toggle.h"
#include "drawn_text.h"
#include "exercise_texts.h"
#include "form1.h"
#include "form1_layout.h"
#include "form2_layout.h"
#include "frame_animation.h"
#include "windows.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <concepts>
#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;
using afairesi::test::FixedRandomSource;
using TimerRef = afairesi::test::Form1Ref<afairesi::Timer>;
using ImageRef = afairesi::test::Form1Ref<afairesi::Image>;

namespace {
Picture solidPicture(QColor colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return std::make_shared<const PictureData>(image);
}

// How many texts a control draws: one that paints from a kept rendering draws a picture, and
// no text.
int textsPaintedBy(QWidget &control)
{
    return int(test::drawnTexts(control).size());
}

// Counts the paints that a control is asked for.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget &control) { control.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// What may change in how an alternating text looks, besides the text. Qt's own setters are
// called through the base class, as code that knows the control only as a QLabel or a
// QLineEdit calls them; some of them tell the control of no change.
enum class Change {
    Font,
    Colours,
    TextRole,
    Size,
    Alignment,
    Margins,
    Indent,
    Border,
    RightToLeft,
    EchoMode,
    Disabled,
    StyleSheet,
    WindowStyleSheet,
};

template <AlternatingText Display> void change(Display &control, Change what)
{
    constexpr bool box = std::same_as<Display, TextBox>;
    using QtBase = std::conditional_t<box, QLineEdit, QLabel>;
    QtBase &base = control;
    switch (what) {
    case Change::Font:
        base.setFont(makeFont(form1::kCorsiva20BoldItalic));
        break;
    case Change::Colours: {
        QPalette pal = base.palette();
        pal.setColor(box ? QPalette::Text : QPalette::WindowText, Qt::red);
        base.setPalette(pal);
        break;
    }
    case Change::TextRole:
        base.setForegroundRole(QPalette::Link);
        break;
    case Change::Size:
        base.resize(base.width() + 60, base.height());
        break;
    case Change::Alignment:
        base.setAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    case Change::Margins:
        if constexpr (box)
            base.setTextMargins(30, 8, 2, 2);
        else
            base.setContentsMargins(30, 8, 0, 0);
        break;
    case Change::Indent:
        if constexpr (!box)
            base.setIndent(40);
        break;
    case Change::Border:
        if constexpr (!box)
            control.setBorder(QMargins(40, 0, 0, 0));
        break;
    case Change::RightToLeft:
        base.setLayoutDirection(Qt::RightToLeft);
        break;
    case Change::EchoMode:
        if constexpr (box)
            base.setEchoMode(QLineEdit::Password);
        break;
    case Change::Disabled:
        base.setEnabled(false);
        break;
    case Change::StyleSheet:
        base.setStyleSheet(u"color: green"_s);
        break;
    case Change::WindowStyleSheet: // one the window has had from the start (followsTheChange)
        base.window()->setStyleSheet(u"QLabel, QLineEdit { border: 3px solid green }"_s);
        break;
    }
}

// Only a label or a text box alternates its text, between sources of its own kind: a toggle of
// any other control, or of sources of another kind, does not build.
template <typename Control>
concept Toggles = std::constructible_from<CaptionToggle<Control>, Control &, const Control &,
                                          const Control &, Timer &>;
static_assert(Toggles<Label> && Toggles<TextBox>);
static_assert(!Toggles<QLabel> && !Toggles<QLineEdit> && !Toggles<MultiLineTextBox> &&
              !Toggles<CommandButton> && !Toggles<Image>);
static_assert(!std::constructible_from<CaptionToggle<Label>, Label &, const TextBox &,
                                       const TextBox &, Timer &>);
static_assert(!std::constructible_from<CaptionToggle<TextBox>, const TextBox &, const TextBox &,
                                       const TextBox &, Timer &>);

// A toggle's display beside a plain control of the same kind, on a shown window: after a change
// of look, the display's next tick paints what the control itself would paint, no stale
// rendering of the text before the change.
template <AlternatingText Display> void followsTheChange(Change what)
{
    QWidget window;
    window.resize(400, 200);
    if (what == Change::WindowStyleSheet)
        window.setStyleSheet(u"QLabel, QLineEdit { border: 1px solid green }"_s);
    auto make = [&](bool hidden) -> Display & {
        auto *control = new Display(&window);
        control->setGeometry(0, hidden ? 100 : 0, 200, 40);
        control->setFont(makeFont(form2::kPalatino14Bold));
        control->setVisible(!hidden);
        return *control;
    };
    Display &display = make(false), &plain = make(false), &first = make(true), &second = make(true);
    plain.move(0, 50);
    setTextOf(first, QStringLiteral("Καλή αρχή"));
    setTextOf(second, QStringLiteral("www"));
    window.show();
    Timer timer(&window, 3000);
    CaptionToggle toggle(display, first, second, timer);
    toggle.Tick();
    const QImage before = display.grab().toImage();
    toggle.Tick(); // both texts kept

    change(display, what);
    change(plain, what);
    toggle.Tick(); // the first text again
    setTextOf(plain, textOf(display));
    const QImage after = display.grab().toImage();
    QCOMPARE(after, plain.grab().toImage());
    QVERIFY(after != before); // the change shows
}
} // namespace

Q_DECLARE_METATYPE(Change)

class tst_Animation : public QObject
{
    Q_OBJECT

private:
    FixedRandomSource random;
    test::TestRun testRun;
    std::unique_ptr<Form1> form;
    std::unique_ptr<test::Form1Controls> ui;

    void correctCheck()
    {
        random.setValues({0.3f});
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QTest::keyClicks(&ui->c, u"7"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
    }
    void wrongCheck()
    {
        QTest::mouseClick(&ui->c, Qt::LeftButton);
        QTest::keyClicks(&ui->c, u"1"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        form = std::make_unique<Form1>(testRun.run, random);
        ui = std::make_unique<test::Form1Controls>(*form);
        form->Show();
    }
    void cleanup()
    {
        ui.reset();
        form.reset();
    }

    // --- FrameAnimation on its own ---------------------------------------------------------

    void frameAnimationCyclesAndKeepsItsStep()
    {
        QWidget window;
        Image display(&window), first(&window), second(&window), third(&window);
        first.setPicture(solidPicture(Qt::red));
        second.setPicture(solidPicture(Qt::green));
        third.setPicture(solidPicture(Qt::blue));
        Timer timer(&window, 100);
        FrameAnimation animation(display, {&first, &second, &third}, timer);

        QCOMPARE(animation.Step(), 0u);
        animation.Tick();
        QCOMPARE(display.Picture(), first.Picture()); // shared, not copied
        QCOMPARE(animation.Step(), 1u);

        // Start, Stop, ClearDisplay and ShowFirstFrame leave the step alone.
        animation.Start();
        QVERIFY(timer.isActive());
        QCOMPARE(display.Picture(), first.Picture()); // nothing shows until the next tick
        animation.Tick();
        animation.Stop();
        QVERIFY(!timer.isActive());
        QCOMPARE(display.Picture(), second.Picture()); // the last picture stays
        animation.ClearDisplay();
        QVERIFY(!display.Picture());
        animation.ShowFirstFrame();
        QCOMPARE(display.Picture(), first.Picture());
        QCOMPARE(animation.Step(), 2u);
        QVERIFY(!timer.isActive());

        animation.Tick();
        QCOMPARE(display.Picture(), third.Picture());
        QCOMPARE(animation.Step(), 0u); // after the last frame, the first again
        animation.Tick();
        QCOMPARE(display.Picture(), first.Picture());
    }

    void startOnARunningTimerKeepsItsRhythm()
    {
        QWidget window;
        Image display(&window), frame(&window);
        Timer timer(&window, 400);
        FrameAnimation animation(display, {&frame}, timer);
        animation.Start();
        const int id = timer.timerId();
        animation.Start();
        QCOMPARE(timer.timerId(), id);
        animation.Stop();
        animation.Stop();
        QVERIFY(!timer.isActive());
    }

    // --- CaptionToggle on its own ----------------------------------------------------------

    void captionToggleAlternates()
    {
        QWidget window;
        TextBox display(&window), first(&window), second(&window);
        first.setText(u"one"_s);
        second.setText(u"two"_s);
        Timer timer(&window, 3000);
        CaptionToggle toggle(display, first, second, timer);
        QVERIFY(!toggle.showsSecondNext());
        const QStringList expected{u"one"_s, u"two"_s, u"one"_s, u"two"_s};
        for (const QString &text : expected) {
            toggle.Tick();
            QCOMPARE(display.Text(), text);
        }
        // Each tick reads the source afresh.
        first.setText(u"uno"_s);
        toggle.Tick();
        QCOMPARE(display.Text(), u"uno"_s);
    }

    // A toggle's display paints each of its two texts from a kept rendering once it has shown
    // it: the same pixels as the box would paint itself, made twice and never again, and
    // painted without drawing any text. With the keyboard focus the box paints itself, so that
    // what is typed and the caret show, and a screen reader always reads its text.
    void captionToggleKeepsTheRenderingsOfItsTexts()
    {
        QWidget window;
        window.resize(400, 100);
        TextBox display(&window), first(&window), second(&window), plain(&window);
        QLineEdit elsewhere(&window); // where the focus is while nobody types into the band
        elsewhere.setGeometry(0, 50, 100, 30);
        for (TextBox *box : {&display, &plain}) {
            box->setGeometry(0, 0, 200, 40);
            box->setFont(makeFont(form2::kPalatino14Bold));
            box->setAlignment(Qt::AlignCenter);
        }
        first.setText(QStringLiteral("Καλή αρχή"));
        second.setText(QStringLiteral("www.example.org"));
        first.hide();
        second.hide();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        elsewhere.setFocus();
        Timer timer(&window, 3000);
        CaptionToggle toggle(display, first, second, timer);
        PaintCounter asked(display);
        for (int tick = 0; tick < 6; ++tick) {
            const int before = asked.paints;
            toggle.Tick();
            // A tick renders the box only for a text it has not shown before.
            QCOMPARE(asked.paints - before, tick < 2 ? 1 : 0);
            plain.setText(display.Text());
            QCOMPARE(display.grab().toImage(), plain.grab().toImage());
            QCOMPARE(textsPaintedBy(display), 0);
            QVERIFY(textsPaintedBy(plain) > 0);
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&display);
            QCOMPARE(spoken->text(QAccessible::Value), display.Text());
        }

        // The pupil clicks into the band and types over it.
        const QImage lastTick = display.grab().toImage();
        display.setFocus();
        QVERIFY(display.hasFocus());
        QVERIFY(display.grab().toImage() != lastTick); // the caret shows
        display.selectAll();
        test::typeText(display, QStringLiteral("ΑΒΓ"));
        QCOMPARE(display.Text(), QStringLiteral("ΑΒΓ"));
        QVERIFY(display.grab().toImage() != lastTick);
        // The focus moves on; the typed text stays until the next tick, painted as ever.
        elsewhere.setFocus();
        QVERIFY(!display.hasFocus());
        plain.setText(display.Text());
        QCOMPARE(display.grab().toImage(), plain.grab().toImage());
        for (int tick = 0; tick < 3; ++tick) {
            toggle.Tick();
            plain.setText(display.Text());
            QCOMPARE(display.grab().toImage(), plain.grab().toImage());
        }
        QCOMPARE(textsPaintedBy(display), 0);
    }

    // A text that runs past the box is scrolled by where the caret has been, which no look of
    // the box tells: the display paints such texts as a plain box paints them after the same
    // texts, tick after tick.
    void captionToggleRunningPastTheBox()
    {
        QWidget window;
        window.resize(400, 100);
        TextBox display(&window), first(&window), second(&window), plain(&window);
        for (TextBox *box : {&display, &plain}) {
            box->setGeometry(0, box == &plain ? 50 : 0, 120, 40);
            box->setFont(makeFont(form2::kPalatino14Bold));
            box->setAlignment(Qt::AlignCenter);
        }
        first.setText(QStringLiteral("Καλή αρχή σε όλους"));
        second.setText(QStringLiteral("www.example.org/afairesi"));
        first.hide();
        second.hide();
        window.show();
        Timer timer(&window, 3000);
        CaptionToggle toggle(display, first, second, timer);
        for (int tick = 0; tick < 4; ++tick) {
            toggle.Tick();
            plain.setText(display.Text());
            QCOMPARE(display.grab().toImage(), plain.grab().toImage());
        }
    }

    // Whatever else changes in how the display looks, its next tick paints what the control
    // itself would paint: no stale rendering of the text before the change.
    void keptRenderingsFollowEveryChangeOfLook_data()
    {
        QTest::addColumn<bool>("label");
        QTest::addColumn<Change>("what");
        enum Kinds { Both, LabelOnly, TextBoxOnly };
        struct Row
        {
            const char *name;
            Change what;
            Kinds kinds = Both;
        };
        const Row changes[] = {
            {"font", Change::Font},
            {"colours", Change::Colours},
            {"text colour role", Change::TextRole, LabelOnly},
            {"size", Change::Size},
            {"alignment", Change::Alignment},
            {"margins", Change::Margins},
            {"indent", Change::Indent, LabelOnly},
            {"border", Change::Border, LabelOnly},
            {"right to left", Change::RightToLeft, LabelOnly},
            {"echo mode", Change::EchoMode, TextBoxOnly},
            {"disabled", Change::Disabled},
            {"style sheet", Change::StyleSheet},
            {"window's style sheet", Change::WindowStyleSheet},
        };
        for (const bool label : {false, true})
            for (const Row &row : changes)
                if (row.kinds == Both || (row.kinds == LabelOnly) == label)
                    QTest::addRow("%s, %s", label ? "label" : "text box", row.name)
                        << label << row.what;
    }
    void keptRenderingsFollowEveryChangeOfLook()
    {
        QFETCH(bool, label);
        QFETCH(Change, what);
        if (label)
            followsTheChange<Label>(what);
        else
            followsTheChange<TextBox>(what);
    }

    // --- The exercise window's animations --------------------------------------------------

    // Each reward shows its frames in order from the first tick after a correct check, and
    // begins again after its last.
    void rewardsAfterTheFirstCorrectCheck_data()
    {
        QTest::addColumn<TimerRef>("timer");
        QTest::addColumn<ImageRef>("display");
        QTest::addColumn<std::vector<ImageRef>>("frames");
        QTest::newRow("snowman") << TimerRef("Timer1") << ImageRef("Image1")
                                 << std::vector<ImageRef>{"Image2", "Image3", "Image4", "Image5",
                                                          "Image6", "Image7", "Image2"};
        QTest::newRow("headlights")
            << TimerRef("Timer2") << ImageRef("Image8")
            << std::vector<ImageRef>{"Image9",  "Image10", "Image11", "Image12", "Image13",
                                     "Image14", "Image15", "Image16", "Image17", "Image9"};
    }
    void rewardsAfterTheFirstCorrectCheck()
    {
        QFETCH(TimerRef, timer);
        QFETCH(ImageRef, display);
        QFETCH(std::vector<ImageRef>, frames);
        correctCheck();
        const Image &shown = form->control(display);
        QVERIFY(!shown.Picture());
        for (std::size_t tick = 0; tick < frames.size(); ++tick) {
            QCOMPARE(deliverTicks(form->control(timer)), 1);
            const Image &frame = form->control(frames[tick]);
            QVERIFY2(frame.Picture(), qPrintable(frame.objectName())); // the holders have pictures
            QVERIFY2(shown.Picture() == frame.Picture(), qPrintable(QString::number(tick + 1)));
        }
    }

    void resumeWhereItLeftOff()
    {
        correctCheck();
        deliverTicks(ui->Timer1, 3); // Image4 shown, the next is Image5
        QCOMPARE(ui->Image1.Picture(), ui->Image4.Picture());
        wrongCheck();
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture());
        QCOMPARE(deliverTicks(ui->Timer1), 0); // stopped: no tick arrives
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture());
        QCOMPARE(form->snowmanAnimation().Step(), 3u);

        QTest::mouseClick(&ui->c, Qt::LeftButton);
        QTest::keyClicks(&ui->c, u"7"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture()); // until the first tick
        deliverTicks(ui->Timer1);
        QCOMPARE(ui->Image1.Picture(), ui->Image5.Picture());
    }

    void newAttemptKeepsTheSteps()
    {
        correctCheck();
        deliverTicks(ui->Timer1, 2);
        deliverTicks(ui->Timer2, 5);
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QVERIFY(!ui->Image1.Picture() && !ui->Image8.Picture());
        QCOMPARE(form->snowmanAnimation().Step(), 2u);
        QCOMPARE(form->headlightAnimation().Step(), 5u);
        QTest::keyClicks(&ui->c, u"7"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
        deliverTicks(ui->Timer2);
        QCOMPARE(ui->Image8.Picture(), ui->Image14.Picture());
    }

    void correctCheckWhileRunningKeepsRunning()
    {
        correctCheck();
        deliverTicks(ui->Timer1, 4);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
        QVERIFY(ui->Timer1.Enabled() && ui->Timer2.Enabled());
        QCOMPARE(ui->Image1.Picture(), ui->Image5.Picture());
        deliverTicks(ui->Timer1);
        QCOMPARE(ui->Image1.Picture(), ui->Image6.Picture());
    }

    void creditLabelAlternates()
    {
        const QString author = QString::fromUtf16(exercise::kAuthorLine);
        const QString place = QString::fromUtf16(exercise::kPlaceAndYearLine);
        QCOMPARE(ui->Label3.Caption(), author);
        const QStringList expected{author, place, author, place};
        for (const QString &caption : expected) {
            QCOMPARE(deliverTicks(ui->Timer3), 1);
            QCOMPARE(ui->Label3.Caption(), caption);
        }
    }

    void aHiddenWindowGoesOnChanging()
    {
        correctCheck();
        form->Hide();
        QCOMPARE(deliverTicks(ui->Timer1, 2), 2);
        QCOMPARE(deliverTicks(ui->Timer3, 2), 2);
        form->Show();
        QCOMPARE(ui->Image1.Picture(), ui->Image3.Picture());
        QCOMPARE(ui->Label3.Caption(), QString::fromUtf16(exercise::kPlaceAndYearLine));
    }
};

AFAIRESI_TEST_MAIN(tst_Animation)
#include "tst_animation.moc"
