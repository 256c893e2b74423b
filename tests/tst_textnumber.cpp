/*
 * A Qt test program whose test class declares no test slots.
 */
#include <QtTest>
class TestTextNumber : public QObject { Q_OBJECT };
QTEST_MAIN(TestTextNumber)
#include "tst_textnumber.moc"
