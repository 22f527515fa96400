#include <QtTest>
class tst_RandomWalk : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_RandomWalk)
#include "tst_random_walk.moc"
