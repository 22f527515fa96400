// Every text of both windows as the pupil reads it: in the design's colours, or, with more
// contrast, standing out from its background at 7:1 in the same hues; and all of it inside its
// control, inside the border drawn over the control's edges.

#include "caption_toggle.h"
#include "contrast.h"
#include "drawn_text.h"
#include "exercise_texts.h"
#include "fonts.h"
#include "start_texts.h"
#include "windows.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace afairesi;
using namespace Qt::StringLiterals;
using test::AnyControl;
using test::anyControl;
using test::Form1Ref;
using test::Form2Ref;
using test::Program;

namespace {

using Step = std::function<void(Program &)>;

enum class Mode { Design, MoreContrast, DesignAgain };

void press(Program &, CommandButton &button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

// A new subtraction (10 − 3), answered with typed.
void answer(Program &program, const char16_t *typed)
{
    test::Form1Controls &ui = program.exerciseControls();
    press(program, ui.Command1);
    test::typeText(ui.c, QString::fromUtf16(typed));
    press(program, ui.Command2);
}

// The start button, and a round with one wrong and one right answer: every text shows.
void playARound(Program &program)
{
    press(program, program.startControls().Command1);
    answer(program, u"6");
    answer(program, u"7");
}

Step selectAll(AnyControl<Program> control)
{
    return [control](Program &program) {
        QWidget &box = control(program);
        if (auto *single = qobject_cast<TextBox *>(&box))
            single->selectAll();
        else if (auto *multi = qobject_cast<MultiLineTextBox *>(&box))
            multi->selectAll();
    };
}

// The text a control shows, whatever its kind.
QString shownText(const QWidget &control)
{
    if (const auto *button = qobject_cast<const CommandButton *>(&control))
        return button->Caption();
    if (const auto *box = qobject_cast<const MultiLineTextBox *>(&control))
        return box->Text();
    if (const auto *label = qobject_cast<const Label *>(&control))
        return textOf(*label);
    if (const auto *box = qobject_cast<const TextBox *>(&control))
        return textOf(*box);
    return {};
}

// Gives a label or a text box a text to show; false for any other control.
bool giveText(QWidget &control, const QString &text)
{
    if (auto *label = qobject_cast<Label *>(&control))
        setTextOf(*label, text);
    else if (auto *box = qobject_cast<TextBox *>(&control))
        setTextOf(*box, text);
    else
        return false;
    return true;
}

// A label of the program's beside a plain label with the same settings, which shows where the
// layout puts a caption.
struct LabelBesidePlain
{
    LabelBesidePlain(QSize size, const QFont &font, QMargins border)
    {
        label.resize(size);
        label.setFont(font);
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label.setBorder(border);
        plain.resize(size);
        plain.setFont(font);
        plain.setWordWrap(true);
        plain.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        plain.setContentsMargins(label.contentsMargins());
    }
    Label label{nullptr};
    QLabel plain;
};

QColor systemColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(role);
}

double hueDegrees(const QColor &colour)
{
    return colour.hslHueF() * 360.0;
}

// The same hue, within rounding; a grey stays a grey.
bool sameHue(const QColor &shown, const QColor &designed)
{
    if (designed.hslSaturationF() < 0.01f)
        return shown.hslSaturationF() < 0.01f;
    const double apart = std::abs(hueDegrees(shown) - hueDegrees(designed));
    return std::min(apart, 360.0 - apart) <= 2.0;
}

QString describe(const QColor &colour)
{
    return colour.name();
}

} // namespace

enum class Placed { AsLaidOut, Moved, Smaller };

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Placed)

class tst_Legibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Program> program;

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init() { program = std::make_unique<Program>(std::vector<float>{0.3f}); }
    void cleanup() { program.reset(); }

    // Each text of both windows on the background it is drawn on, as the control draws them: the
    // pen its text is drawn with, and the colour most pixels under the text's ink have.
    void textColours_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<AnyControl<Program>>("control");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");

        // The design's colours as the designer chose them, and the platform's where the layout
        // leaves a colour to it.
        const QColor yellow(255, 255, 0), paleYellow(255, 255, 192), darkBlue(0, 0, 192),
            blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0), navy(0, 0, 128),
            lightRed(255, 128, 128), pink(255, 192, 192);
        const QColor buttonText = systemColour(QPalette::ButtonText),
                     text = systemColour(QPalette::Text);
        const QColor selected = systemColour(QPalette::HighlightedText),
                     selection = systemColour(QPalette::Highlight);
        struct Row
        {
            const char *name;
            AnyControl<Program> control;
            Step step; // after a round, before the colours are read
            QColor text, back;
        };
        const Step asPlayed = [](Program &) {};
        const auto typeIntoVerdict = [](Program &program) {
            TextBox &d = program.exerciseControls().d;
            press(program, program.exerciseControls().Command1); // a verdict box without verdict
            QTest::mouseClick(&d, Qt::LeftButton);
            test::typeText(d, u"5"_s);
        };
        const auto answerWrong = [](Program &program) { answer(program, u"6"); };
        const auto at = [](auto ref) { return anyControl<Program>(ref); };
        // clang-format off
        const Row rows[] = {
            {"start: title",             at(Form2Ref<Label>("Label1")),            asPlayed,                                            yellow,     darkBlue},
            {"start: start button",      at(Form2Ref<CommandButton>("Command1")),  asPlayed,                                            buttonText, paleYellow},
            {"start: end button",        at(Form2Ref<CommandButton>("Command2")),  asPlayed,                                            buttonText, paleYellow},
            {"start: band",              at(Form2Ref<TextBox>("Text4")),           asPlayed,                                            yellow,     darkBlue},
            {"start: band, selected",    at(Form2Ref<TextBox>("Text4")),           selectAll(at(Form2Ref<TextBox>("Text4"))),           selected,   selection},
            {"verdict box, typed into",  at(Form1Ref<TextBox>("d")),               typeIntoVerdict,                                     text,       paleYellow},
            {"correct verdict",          at(Form1Ref<TextBox>("d")),               asPlayed,                                            text,       green},
            {"wrong verdict",            at(Form1Ref<TextBox>("d")),               answerWrong,                                         text,       red},
            {"minuend",                  at(Form1Ref<TextBox>("a")),               asPlayed,                                            yellow,     blue},
            {"subtrahend",               at(Form1Ref<TextBox>("b")),               asPlayed,                                            yellow,     blue},
            {"answer",                   at(Form1Ref<TextBox>("c")),               asPlayed,                                            yellow,     blue},
            {"answer, selected",         at(Form1Ref<TextBox>("c")),               selectAll(at(Form1Ref<TextBox>("c"))),               selected,   selection},
            {"instructions",             at(Form1Ref<MultiLineTextBox>("Text1")),  asPlayed,                                            blue,       paleYellow},
            {"instructions, selected",   at(Form1Ref<MultiLineTextBox>("Text1")),  selectAll(at(Form1Ref<MultiLineTextBox>("Text1"))),  selected,   selection},
            {"correct tally",            at(Form1Ref<TextBox>("Text2")),           asPlayed,                                            blue,       paleYellow},
            {"wrong tally",              at(Form1Ref<TextBox>("Text3")),           asPlayed,                                            red,        paleYellow},
            {"minus",                    at(Form1Ref<Label>("Label1")),            asPlayed,                                            navy,       lightRed},
            {"equals",                   at(Form1Ref<Label>("Label2")),            asPlayed,                                            navy,       lightRed},
            {"credit line",              at(Form1Ref<Label>("Label3")),            asPlayed,                                            blue,       paleYellow},
            {"correct heading",          at(Form1Ref<Label>("Label6")),            asPlayed,                                            blue,       pink},
            {"wrong heading",            at(Form1Ref<Label>("Label7")),            asPlayed,                                            red,        pink},
            {"new attempt",              at(Form1Ref<CommandButton>("Command1")),  asPlayed,                                            buttonText, paleYellow},
            {"check",                    at(Form1Ref<CommandButton>("Command2")),  asPlayed,                                            buttonText, paleYellow},
            {"return",                   at(Form1Ref<CommandButton>("Command3")),  asPlayed,                                            buttonText, paleYellow},
        };
        // clang-format on
        const std::pair<Mode, const char *> modes[] = {{Mode::Design, "design"},
                                                       {Mode::MoreContrast, "more contrast"},
                                                       {Mode::DesignAgain, "design again"}};
        for (const auto &[mode, modeName] : modes)
            for (const Row &row : rows)
                QTest::addRow("%s, %s", modeName, row.name)
                    << mode << row.control << row.step << row.text << row.back;
    }
    void textColours()
    {
        QFETCH(Mode, mode);
        QFETCH(AnyControl<Program>, control);
        QFETCH(Step, step);
        QFETCH(QColor, text);
        QFETCH(QColor, back);

        // More contrast is asked for while the start window is shown and before the exercise
        // window exists; going back to the design, once both windows show.
        if (mode != Mode::Design)
            program->navigation.setMoreContrast(true);
        playARound(*program);
        step(*program);
        if (mode == Mode::DesignAgain)
            program->navigation.setMoreContrast(false);

        QWidget &shown = control(*program);
        const std::vector<test::DrawnText> texts = test::drawnTexts(shown);
        QVERIFY2(!texts.empty() && !test::inkOf(texts).isEmpty(), "no text drawn");
        // A selection is drawn first, its text on its own background; then the rest of the line,
        // kept off the selection.
        const test::DrawnText &first = texts.front();
        const QColor drawnText = first.colour;
        // Under the ink and a little above and below it, between the glyphs' strokes.
        const QColor drawnBack = test::mostCommonColour(
            shown.grab().toImage(), first.ink.toAlignedRect().adjusted(0, -3, 0, 3));
        const QString what = u"%1 on %2"_s.arg(describe(drawnText), describe(drawnBack));

        if (mode != Mode::MoreContrast) {
            QVERIFY2(
                drawnText == text && drawnBack == back,
                qPrintable(what + u", designed "_s + describe(text) + u" on "_s + describe(back)));
            return;
        }
        const double ratio = contrastRatio(drawnText.rgb(), drawnBack.rgb());
        QVERIFY2(ratio >= 7.0, qPrintable(what + u": "_s + QString::number(ratio)));
        QVERIFY2(sameHue(drawnText, text) && sameHue(drawnBack, back), qPrintable(what));
        // The darker of the two stays the darker.
        QCOMPARE(relativeLuminance(drawnText.rgb()) < relativeLuminance(drawnBack.rgb()),
                 relativeLuminance(text.rgb()) < relativeLuminance(back.rgb()));
        // Colours that stand out enough already are the design's.
        if (contrastRatio(text.rgb(), back.rgb()) >= 7.0)
            QVERIFY2(drawnText == text && drawnBack == back, qPrintable(what));
    }

    // Every text of both windows, the alternating ones with each of their texts, shows whole:
    // its font draws each of its characters; a text on one line is narrower than its control
    // less a margin, 8 pixels on the start window and 4 on the exercise window; and it lies
    // inside its control and inside the border drawn over the control's edges: its glyphs'
    // outlines, where the control draws them, against the area of the control that shows its
    // own background (around which a border, a bevel or lines drawn over it lie).
    void textsLieInsideTheirControls_data()
    {
        QTest::addColumn<AnyControl<Program>>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("given"); // the text is set, or the control shows it already
        QTest::addColumn<std::optional<int>>("margin"); // none: the control wraps the text
        enum How { Shows, Given };
        const std::optional<int> onStart = 8, onExercise = 4, wraps;
        auto row = [](const char *name, auto control, const QString &text, How how,
                      std::optional<int> margin) {
            QTest::newRow(name) << anyControl<Program>(control) << text << (how == Given) << margin;
        };
        auto u = [](const char16_t *text) { return QString::fromUtf16(text); };
        // clang-format off
        row("title",                           Form2Ref<Label>("Label1"),           u(start::kTitle),                  Shows, onStart);
        row("start",                           Form2Ref<CommandButton>("Command1"), u(start::kStart),                  Shows, onStart);
        row("end",                             Form2Ref<CommandButton>("Command2"), u(start::kEnd),                    Shows, onStart);
        row("band: motto",                     Form2Ref<TextBox>("Text4"),          u(start::kMotto),                  Given, onStart);
        row("band: web address",               Form2Ref<TextBox>("Text4"),          u(start::kWebAddress),             Given, onStart);
        row("correct verdict",                 Form1Ref<TextBox>("d"),              u(exercise::kCorrectVerdict),      Given, onExercise);
        row("wrong verdict",                   Form1Ref<TextBox>("d"),              u(exercise::kWrongVerdict),        Given, onExercise);
        row("minuend",                         Form1Ref<TextBox>("a"),              u(exercise::kMinuend),             Shows, onExercise);
        row("smallest Integer as the minuend", Form1Ref<TextBox>("a"),              u"-32768"_s,                       Given, onExercise);
        row("subtrahend 10",                   Form1Ref<TextBox>("b"),              u"10"_s,                           Given, onExercise);
        row("smallest Integer as the answer",  Form1Ref<TextBox>("c"),              u"-32768"_s,                       Given, onExercise);
        row("three-digit correct tally",       Form1Ref<TextBox>("Text2"),          u"999"_s,                          Given, onExercise);
        row("three-digit wrong tally",         Form1Ref<TextBox>("Text3"),          u"999"_s,                          Given, onExercise);
        row("minus",                           Form1Ref<Label>("Label1"),           u(exercise::kMinusSign),           Shows, onExercise);
        row("equals",                          Form1Ref<Label>("Label2"),           u(exercise::kEqualsSign),          Shows, onExercise);
        row("credit line: author",             Form1Ref<Label>("Label3"),           u(exercise::kAuthorLine),          Given, onExercise);
        row("credit line: place and year",     Form1Ref<Label>("Label3"),           u(exercise::kPlaceAndYearLine),    Given, onExercise);
        row("correct heading",                 Form1Ref<Label>("Label6"),           u(exercise::kCorrectHeading),      Shows, onExercise);
        row("wrong heading",                   Form1Ref<Label>("Label7"),           u(exercise::kWrongHeading),        Shows, onExercise);
        row("instructions",                    Form1Ref<MultiLineTextBox>("Text1"), u(exercise::kInstructions.data()), Shows, wraps);
        row("new attempt",                     Form1Ref<CommandButton>("Command1"), u(exercise::kNewAttempt),          Shows, wraps);
        row("check",                           Form1Ref<CommandButton>("Command2"), u(exercise::kCheck),               Shows, onExercise);
        row("return",                          Form1Ref<CommandButton>("Command3"), u(exercise::kReturn),              Shows, onExercise);
        // clang-format on
    }
    void textsLieInsideTheirControls()
    {
        QFETCH(AnyControl<Program>, control);
        QFETCH(QString, text);
        QFETCH(bool, given);
        QFETCH(std::optional<int>, margin);
        playARound(*program);
        QWidget &shown = control(*program);
        if (given)
            QVERIFY(giveText(shown, text));
        else
            QCOMPARE(shownText(shown), text);
        const QString problem = test::textProblem(shown, text, margin);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const std::vector<test::DrawnText> texts = test::drawnTexts(shown);
        QCOMPARE(test::withoutBlanks(texts), test::withoutBlanks(text));
        const QRectF ink = test::inkOf(texts);

        // The window as drawn, lines over the control included: the area in the control's own
        // colour, the colour most of its pixels have.
        const QImage drawn = shown.window()->grab(shown.geometry()).toImage();
        const QRgb back = test::mostCommonColour(drawn, drawn.rect()).rgb();
        QRect inside;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) == back)
                    inside |= QRect(x, y, 1, 1);
        QVERIFY2(QRectF(inside).contains(ink),
                 qPrintable(u"ink %1,%2 to %3,%4 outside %5,%6 to %7,%8"_s.arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())
                                .arg(inside.left())
                                .arg(inside.top())
                                .arg(inside.right() + 1)
                                .arg(inside.bottom() + 1)));
    }

    // A label on its own: a caption that lies inside is drawn exactly where a plain label
    // draws it; one that runs out is moved in by whole pixels, and only one that does not fit
    // at all is drawn smaller.
    void aLabelBringsItsCaptionInside_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QMargins>("border");
        QTest::addColumn<Placed>("placed");
        const QMargins none, lines(1, 1, 1, 1);
        QTest::newRow("inside") << QSize(200, 40) << none << Placed::AsLaidOut;
        QTest::newRow("descenders under the bottom line")
            << QSize(200, 33) << lines << Placed::Moved;
        QTest::newRow("past the bottom edge") << QSize(200, 32) << none << Placed::Moved;
        QTest::newRow("lower than the box") << QSize(200, 20) << lines << Placed::Smaller;
        QTest::newRow("wider than the box") << QSize(60, 40) << none << Placed::Smaller;
    }
    void aLabelBringsItsCaptionInside()
    {
        QFETCH(QSize, size);
        QFETCH(QMargins, border);
        QFETCH(Placed, placed);
        const QFont font = makeFont({"Monotype Corsiva", 20.25, true, true});
        const QString caption = QString::fromUtf16(exercise::kAuthorLine);
        LabelBesidePlain pair(size, font, border);
        Label &label = pair.label;
        QLabel &plain = pair.plain;
        label.setCaption(caption);
        plain.setText(caption);

        const std::vector<test::DrawnText> texts = test::drawnTexts(label);
        QCOMPARE(test::withoutBlanks(texts), caption);
        const QRectF ink = test::inkOf(texts);
        QVERIFY(QRectF(QRect(QPoint(), size).marginsRemoved(border)).contains(ink));
        const QRectF laidOut = test::inkOf(test::drawnTexts(plain));
        switch (placed) {
        case Placed::AsLaidOut:
            QCOMPARE(label.grab().toImage(), plain.grab().toImage());
            break;
        case Placed::Moved:
            QCOMPARE(texts.front().font.pixelSize(), font.pixelSize());
            QCOMPARE(ink.size(), laidOut.size());
            QVERIFY(ink != laidOut);
            break;
        case Placed::Smaller:
            QVERIFY(texts.front().font.pixelSize() < font.pixelSize());
            break;
        }
    }

    // Captions shown in turn are moved alike, so that the line does not jump as they alternate:
    // the one that fits as laid out moves with the one that does not.
    void captionsShownInTurnLieAtOneHeight()
    {
        const QFont font = makeFont({"Monotype Corsiva", 20.25, true, true});
        const QStringList captions = {QString::fromUtf16(exercise::kAuthorLine),
                                      QString::fromUtf16(exercise::kPlaceAndYearLine)};
        const QSize size(200, 33);
        const QMargins lines(1, 1, 1, 1);
        LabelBesidePlain pair(size, font, lines);
        Label &label = pair.label;
        QLabel &plain = pair.plain;
        label.placeAlike(captions);
        QList<qreal> moves;
        for (const QString &caption : captions) {
            label.setCaption(caption);
            plain.setText(caption);
            const QRectF ink = test::inkOf(test::drawnTexts(label));
            QVERIFY(QRectF(QRect(QPoint(), size).marginsRemoved(lines)).contains(ink));
            moves.append(ink.top() - test::inkOf(test::drawnTexts(plain)).top());
        }
        QVERIFY(moves.front() != 0);
        QCOMPARE(moves.back(), moves.front());
    }
};

AFAIRESI_TEST_MAIN(tst_Legibility)
#include "tst_legibility.moc"
