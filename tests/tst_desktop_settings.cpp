// Which of the desktop portal's settings make which of the desktop's wishes, as the bus hands
// them over: the freedesktop appearance settings where the portal offers them, GNOME's own
// otherwise, values wrapped in variants as the portal's first version sends them, and later
// changes over earlier ones.

#include "desktop_settings.h"

#include <QtTest>
#include <vector>

using namespace Qt::StringLiterals;
using namespace afairesi::platform;
using namespace afairesi::platform::desktop_settings;

namespace {

struct Setting
{
    QString group;
    QString key;
    QVariant value;
};
using Said = std::vector<Setting>;

Setting animations(bool on)
{
    return {kGnomeInterface, u"enable-animations"_s, on};
}
Setting highContrast(bool on)
{
    return {kGnomeAccessibility, u"high-contrast"_s, on};
}
Setting reducedMotion(uint value)
{
    return {kAppearance, u"reduced-motion"_s, value};
}
Setting contrast(uint value)
{
    return {kAppearance, u"contrast"_s, value};
}
QVariant wrapped(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

} // namespace

Q_DECLARE_METATYPE(Said)

class tst_DesktopSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wishes_data()
    {
        QTest::addColumn<Said>("said");
        QTest::addColumn<bool>("lessMotion");
        QTest::addColumn<bool>("moreContrast");
        QTest::addColumn<int>("taken");
        QTest::newRow("nothing said") << Said{} << false << false << 0;
        QTest::newRow("GNOME, animations off") << Said{animations(false)} << true << false << 1;
        QTest::newRow("GNOME, animations on") << Said{animations(true)} << false << false << 1;
        QTest::newRow("GNOME, high contrast") << Said{highContrast(true)} << false << true << 1;
        QTest::newRow("reduced motion") << Said{reducedMotion(1)} << true << false << 1;
        QTest::newRow("no preference")
            << Said{reducedMotion(0), contrast(0)} << false << false << 2;
        QTest::newRow("more contrast") << Said{contrast(1)} << false << true << 1;
        // Where the portal offers the appearance settings, they decide, in either order.
        QTest::newRow("reduced motion over GNOME's animations")
            << Said{animations(true), reducedMotion(1)} << true << false << 2;
        QTest::newRow("no preference over GNOME's animations off")
            << Said{reducedMotion(0), animations(false)} << false << false << 2;
        QTest::newRow("no contrast preference over GNOME's high contrast")
            << Said{highContrast(true), contrast(0)} << false << false << 2;
        // A change while the program runs.
        QTest::newRow("animations off, then on")
            << Said{animations(false), animations(true)} << false << false << 2;
        QTest::newRow("wrapped twice, as Read of the first version sends it")
            << Said{{kGnomeInterface, u"enable-animations"_s, wrapped(wrapped(false))},
                    {kAppearance, u"contrast"_s, wrapped(1u)}}
            << true << true << 2;
        // Other settings of the same groups change nothing.
        QTest::newRow("other settings")
            << Said{{kGnomeInterface, u"color-scheme"_s, u"prefer-dark"_s},
                    {kAppearance, u"color-scheme"_s, 1u},
                    {kGnomeInterface, u"high-contrast"_s, true},
                    {u"org.gnome.desktop.a11y"_s, u"enable-animations"_s, false}}
            << false << false << 0;
    }
    void wishes()
    {
        QFETCH(Said, said);
        QFETCH(bool, lessMotion);
        QFETCH(bool, moreContrast);
        QFETCH(int, taken);
        Settings settings;
        int took = 0;
        for (const Setting &setting : said)
            took += settings.take(setting.group, setting.key, setting.value);
        QCOMPARE(took, taken);
        QCOMPARE(settings.wishes().lessMotion, lessMotion);
        QCOMPARE(settings.wishes().moreContrast, moreContrast);
    }
};

QTEST_GUILESS_MAIN(tst_DesktopSettings)
#include "tst_desktop_settings.moc"
