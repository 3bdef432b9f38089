// The definitions shown for each measure index.
#include <QTest>

#include "ui/measure_definition.h"

using humix::ui::MeasureDefinition;

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

class MeasureDefinitionTest : public QObject {
  Q_OBJECT

 private slots:
  void definition_data();
  void definition();
  void sharedDefinitions();
};

void MeasureDefinitionTest::definition_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("text");
  QTest::newRow("0") << 0
                     << U("Относительная влажность воздуха - это отношение мольной доли "
                          "влаги в газе к мольной доле насыщенного водяного пара над "
                          "водой (льдом) при том же значении температуры и давления.");
  QTest::newRow("1") << 1
                     << U("Относительная влажность воздуха - это отношение мольной доли "
                          "влаги в газе к мольной доле насыщенного водяного пара над "
                          "водой (льдом) при том же значении температуры и давления.");
  QTest::newRow("2") << 2
                     << U("Температура точки росы (инея) - это значение температуры "
                          "газа, при достижении которой водяной пар, содержащейся в "
                          "газе, охлаждаемом изобарически, становится насыщенным над "
                          "поверхностью воды (льда).");
  QTest::newRow("3") << 3
                     << U("Температура точки росы (инея) - это значение температуры "
                          "газа, при достижении которой водяной пар, содержащейся в "
                          "газе, охлаждаемом изобарически, становится насыщенным над "
                          "поверхностью воды (льда).");
  QTest::newRow("4") << 4
                     << U("Массовая концентрация влаги - это массовое содержание воды в "
                          "единице объема газа.");
  QTest::newRow("5") << 5
                     << U("Парциальное давление - это давление, которое имел бы водяной "
                          "пар, находящийся во влажном газе, если бы он один занимал "
                          "весь объем этого газа при той же температуре.");
  QTest::newRow("6") << 6
                     << U("Объемная доля влаги - это отношение объема, содержащейся в "
                          "газе влаги к общему объему газа");
  QTest::newRow("7") << 7
                     << U("Содержание воды по массе - это отношение массы паров воды к "
                          "массе сухого воздуха, в котором эти пары содержаться.");
  QTest::newRow("8") << 8
                     << U("Температура \"мокрого термометра\" - это температура "
                          "смоченного водой термометра аспирационного психрометра. "
                          "(v=2м/с)");
  // Only the low 8 bits of the index count.
  QTest::newRow("9") << 9 << QString();
  QTest::newRow("255") << 255 << QString();
  QTest::newRow("-1 (255)") << -1 << QString();
  QTest::newRow("256 (0)") << 256
                           << U("Относительная влажность воздуха - это отношение мольной доли "
                                "влаги в газе к мольной доле насыщенного водяного пара над "
                                "водой (льдом) при том же значении температуры и давления.");
  QTest::newRow("263 (7)") << 263
                           << U("Содержание воды по массе - это отношение массы паров воды к "
                                "массе сухого воздуха, в котором эти пары содержаться.");
  QTest::newRow("-250 (6)") << -250
                            << U("Объемная доля влаги - это отношение объема, содержащейся в "
                                 "газе влаги к общему объему газа");
  QTest::newRow("-2147483648 (0)")
      << int(-2147483647 - 1)
      << U("Относительная влажность воздуха - это отношение мольной доли "
           "влаги в газе к мольной доле насыщенного водяного пара над "
           "водой (льдом) при том же значении температуры и давления.");
}

void MeasureDefinitionTest::definition() {
  QFETCH(int, index);
  QFETCH(QString, text);
  const std::string_view definition = MeasureDefinition(index);
  QCOMPARE(QString::fromUtf8(definition.data(), static_cast<qsizetype>(definition.size())), text);
  QVERIFY(!text.contains(QChar(0x2013)) && !text.contains(QChar(0x2014)));  // hyphen-minus only
}

void MeasureDefinitionTest::sharedDefinitions() {
  QCOMPARE(MeasureDefinition(0), MeasureDefinition(1));
  QCOMPARE(MeasureDefinition(2), MeasureDefinition(3));
  QVERIFY(!MeasureDefinition(6).ends_with('.'));
}

QTEST_APPLESS_MAIN(MeasureDefinitionTest)
#include "measure_definition_test.moc"
