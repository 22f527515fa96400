// What one keystroke costs in the exercise window's instructions box, by how much text the box
// holds: the key pressed at the end of the text, the box laid out anew and repainted. For each
// size it prints the median CPU time (of the process, so that other work on the machine does
// not count) of several keystrokes, for one long word that wraps anywhere (the
// costliest text to lay out) and for Greek words with blanks between them:
//   bench-keystroke [sizes...]    by default 500 to 100,000 characters.
// The box takes at most MultiLineTextBox::kLongestText characters; the larger sizes are set
// past it, to show how the cost would grow.

#include "form1.h"
#include "random_source.h"
#include "run.h"
#include "startup.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace afairesi;

namespace {

constexpr int kKeystrokes = 15;

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The milliseconds of the median keystroke into box, which holds text.
double keystrokeMs(MultiLineTextBox &box, const QString &text)
{
    box.QPlainTextEdit::setPlainText(text); // past the box's own limit too
    box.moveCursor(QTextCursor::End);
    box.viewport()->repaint();
    std::vector<double> ms;
    for (int i = 0; i < kKeystrokes; ++i) {
        const double start = cpuMs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QCoreApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QCoreApplication::sendEvent(&box, &release);
        box.viewport()->repaint();
        QCoreApplication::processEvents();
        ms.push_back(cpuMs() - start);
        // Back to the size measured.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &back);
    }
    std::nth_element(ms.begin(), ms.begin() + kKeystrokes / 2, ms.end());
    return ms[kKeystrokes / 2];
}

QString words(int size)
{
    const QString word = QStringLiteral("αφαίρεση ");
    QString text;
    text.reserve(size + word.size());
    while (text.size() < size)
        text += word;
    return text.left(size);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::Faces faces = startup::beforeTheApplication();
    QApplication app(argc, argv);
    startup::withTheApplication(app, faces);

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toInt());
    if (sizes.empty())
        sizes = {500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};

    Run run;
    ClockRandomSource random;
    Form1 exercise(run, random);
    exercise.Show();
    auto &box = exercise.control<MultiLineTextBox>("Text1");
    box.setFocus();

    std::printf("%-10s %18s %18s\n", "characters", "one word (ms)", "words (ms)");
    for (const int size : sizes) {
        const double word = keystrokeMs(box, QString(size, u'7'));
        const double spaced = keystrokeMs(box, words(size));
        std::printf("%-10d %18.2f %18.2f%s\n", size, word, spaced,
                    size == MultiLineTextBox::kLongestText ? "   <- the box's limit" : "");
        std::fflush(stdout);
    }
    return 0;
}
