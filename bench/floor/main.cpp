// The floor: the least a Qt Widgets program of afairesi's shape costs, written in plain Qt.
// One window of the start window's size (700 × 561) with a title, two buttons, a line edit and
// a few labels; the program's eleven pictures built in and decoded at start-up; five timers
// (400, 250, 3000, 2000 and 2000 ms) that set a picture or a text. Each picture is scaled to
// its display once, the first time it is shown there.
//
// --measure start quits once the window has been painted; any other value (or none) runs on
// with every timer ticking until the process is ended.

#include "picture_list.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace {

using afairesi::PictureId;

QImage decode(const char16_t *resource)
{
    QImageReader reader(QString::fromUtf16(resource));
    return reader.read();
}

// A label that shows one picture after another, each scaled to the label once.
class Slides
{
public:
    Slides(QLabel &display, std::vector<const QImage *> frames)
        : m_display(display), m_frames(std::move(frames)), m_scaled(m_frames.size())
    {}

    void tick()
    {
        QPixmap &scaled = m_scaled[m_step];
        if (scaled.isNull())
            scaled = QPixmap::fromImage(m_frames[m_step]->scaled(
                m_display.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_display.setPixmap(scaled);
        m_step = (m_step + 1) % m_frames.size();
    }

private:
    QLabel &m_display;
    std::vector<const QImage *> m_frames;
    std::vector<QPixmap> m_scaled;
    std::size_t m_step = 0;
};

// Quits once the watched window has been painted.
class QuitAfterPaint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

void every(QObject &parent, int ms, const std::function<void()> &action)
{
    auto *timer = new QTimer(&parent);
    QObject::connect(timer, &QTimer::timeout, &parent, action);
    timer->start(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption measure(QStringLiteral("measure"), QStringLiteral("start"),
                               QStringLiteral("what"));
    measure.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(measure);
    parser.process(app);

    std::vector<QImage> pictures;
    for (const char16_t *resource : afairesi::kPictureResources)
        pictures.push_back(decode(resource));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(700, 561);

    QLabel title(QStringLiteral("Subtraction from ten"), &window);
    title.setGeometry(96, 48, 497, 49);
    title.setAlignment(Qt::AlignCenter);
    QPushButton start(QStringLiteral("Start"), &window);
    start.setGeometry(112, 112, 121, 49);
    QPushButton end(QStringLiteral("End"), &window);
    end.setGeometry(456, 112, 121, 49);
    QObject::connect(&end, &QPushButton::clicked, &app, &QCoreApplication::quit);

    QLabel cover(&window);
    cover.setGeometry(232, 176, 225, 281);
    QLabel snowman(&window);
    snowman.setGeometry(8, 176, 209, 156);
    QLabel car(&window);
    car.setGeometry(472, 352, 209, 74);
    QLineEdit band(&window);
    band.setGeometry(192, 480, 305, 41);
    QLabel credit(&window);
    credit.setGeometry(8, 352, 209, 49);

    auto picture = [&](PictureId id) { return &pictures[std::size_t(id)]; };
    Slides snowmanSlides(snowman, {picture(PictureId::Snowman1), picture(PictureId::Snowman2),
                                   picture(PictureId::Snowman3), picture(PictureId::Snowman4),
                                   picture(PictureId::Snowman5), picture(PictureId::Snowman6)});
    Slides carSlides(car, {picture(PictureId::CarPlain), picture(PictureId::CarFlaring)});
    Slides coverSlides(cover, {picture(PictureId::Cover1), picture(PictureId::Cover2),
                               picture(PictureId::Cover3)});
    coverSlides.tick();

    const std::array bandTexts{QStringLiteral("Practice makes perfect"),
                               QStringLiteral("www.example.org")};
    const std::array creditTexts{QStringLiteral("A small program"), QStringLiteral("2024")};
    std::size_t bandStep = 0, creditStep = 0;
    band.setText(bandTexts[0]);
    credit.setText(creditTexts[0]);

    every(window, 400, [&] { snowmanSlides.tick(); });
    every(window, 250, [&] { carSlides.tick(); });
    every(window, 3000, [&] { credit.setText(creditTexts[creditStep ^= 1]); });
    every(window, 2000, [&] { coverSlides.tick(); });
    every(window, 2000, [&] { band.setText(bandTexts[bandStep ^= 1]); });

    if (parser.isSet(measure) && parser.value(measure) == u"start")
        window.installEventFilter(new QuitAfterPaint(&window));
    window.show();
    return app.exec();
}
