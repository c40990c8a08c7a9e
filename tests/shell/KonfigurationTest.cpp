// Tests of reading a configuration file from bytes and writing it back, in both forms.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelwerkFixture.h"
#include "shell/Konfiguration.h"
#include "shell/KonfigurationFixture.h"
#include "shell/Schuelerliste.h"

namespace ziru {
namespace {

std::string Geschrieben(const Konfiguration& k) {
  Datenstrom strom;
  KonfigurationSchreiben(strom, k);
  return strom.Daten();
}

struct Form {
  const char* Name;
  std::string Bytes;
};

// Cases print by name rather than as their bytes.
void PrintTo(const Form& fall, std::ostream* os) {
  *os << fall.Name;
}

class KonfigurationForm : public ::testing::TestWithParam<Form> {};

// The writers give back the very bytes spelt out from the record tables.
TEST_P(KonfigurationForm, GelesenUndGeschriebenGibtDieselbenBytes) {
  GeleseneKonfiguration gelesen = KonfigurationLesen(GetParam().Bytes);
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  EXPECT_EQ(gelesen.Restbytes, 0u);
  EXPECT_EQ(Geschrieben(gelesen.Inhalt), GetParam().Bytes);
}

// No byte may be missing: every field is consumed by a reader, so each cut is noticed.
TEST_P(KonfigurationForm, JedeGekuerzteFassungIstBeschaedigt) {
  const std::string& bytes = GetParam().Bytes;
  for (std::size_t laenge = 0; laenge < bytes.size(); ++laenge) {
    const GeleseneKonfiguration gelesen = KonfigurationLesen(bytes.substr(0, laenge));
    ASSERT_EQ(gelesen.Status, Lesestatus::Beschaedigt) << laenge;
    EXPECT_EQ(gelesen.Inhalt.APODaten, nullptr);
  }
}

// Reading lends the block to APODaten and gives the previous one back, also after a failure.
TEST_P(KonfigurationForm, LesenLaesstAPODatenUnveraendert) {
  auto vorher = regelwerk::Lesen(regelwerk::KleinerBlock());
  const APODatei* vorherZeiger = vorher.get();
  APODaten = std::move(vorher);

  const GeleseneKonfiguration gelesen = KonfigurationLesen(GetParam().Bytes);
  EXPECT_EQ(APODaten.get(), vorherZeiger);
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  ASSERT_NE(gelesen.Inhalt.APODaten, nullptr);
  EXPECT_NE(gelesen.Inhalt.APODaten.get(), vorherZeiger);

  KonfigurationLesen(GetParam().Bytes.substr(0, GetParam().Bytes.size() - 3));
  EXPECT_EQ(APODaten.get(), vorherZeiger);
  APODaten.reset();
}

INSTANTIATE_TEST_SUITE_P(
    BeideFormen, KonfigurationForm,
    ::testing::Values(Form{"Klassenliste", konfigtest::Bytes(konfigtest::DreiSchueler())},
                      Form{"Einzelschueler", konfigtest::Bytes(konfigtest::EinSchueler())}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(KonfigurationTest, SchuelerVerweisenAufDenMitgeliefertenBlock) {
  GeleseneKonfiguration liste = KonfigurationLesen(konfigtest::Bytes(konfigtest::DreiSchueler()));
  ASSERT_EQ(liste.Status, Lesestatus::Gelesen);
  const Konfiguration& k = liste.Inhalt;
  EXPECT_TRUE(k.Listenmodus);
  EXPECT_TRUE(k.Unbenutzt);
  EXPECT_EQ(k.AktuellerSchueler, nullptr);
  EXPECT_EQ(k.AlleSchueler->Zeigen(0)->AktuelleAPO(), k.APODaten->LiefereAktuelleAPO(1));

  GeleseneKonfiguration einzel = KonfigurationLesen(konfigtest::Bytes(konfigtest::EinSchueler()));
  ASSERT_EQ(einzel.Status, Lesestatus::Gelesen);
  EXPECT_EQ(einzel.Inhalt.AlleSchueler, nullptr);
  EXPECT_EQ(einzel.Inhalt.AktuellerSchueler->AktuelleAPO(),
            einzel.Inhalt.APODaten->LiefereAktuelleAPO(1));
}

TEST(KonfigurationTest, VersionUnterSechsWirdNichtWeitergelesen) {
  konfigtest::EinzelschuelerSatz alt = konfigtest::EinSchueler();
  alt.Version = 5;
  const GeleseneKonfiguration gelesen = KonfigurationLesen(konfigtest::Bytes(alt));
  EXPECT_EQ(gelesen.Status, Lesestatus::VersionAbgelehnt);
  EXPECT_EQ(gelesen.Inhalt.APODaten, nullptr);
}

TEST(KonfigurationTest, RestbytesWerdenGezaehltUndUebergangen) {
  const GeleseneKonfiguration gelesen =
      KonfigurationLesen(konfigtest::Bytes(konfigtest::DreiSchueler()) + "xyz");
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  EXPECT_EQ(gelesen.Restbytes, 3u);
}

// Stored texts are checked as UTF-8 when they are read, the scrambled mail address too.
TEST(KonfigurationTest, MailAdresseOhneUtf8IstBeschaedigt) {
  regelwerk::Bytefolge b;
  b.Int16(7);
  b.Boolean(false);
  b.Kurztext("\xC3");
  const std::string bytes = b.Daten() + regelwerk::Bytes(regelwerk::KleinerBlock());
  EXPECT_EQ(KonfigurationLesen(bytes).Status, Lesestatus::Beschaedigt);
}

// The loader's acceptance check: what reads whole and suits the wizard is taken over, a file the
// wizard cannot work with is refused as a version the program cannot handle.
TEST(KonfigurationTest, AnnahmeWieBeimLaden) {
  konfigtest::EinzelschuelerSatz alt = konfigtest::EinSchueler();
  alt.Version = 5;
  konfigtest::EinzelschuelerSatz fremd = konfigtest::EinSchueler();
  fremd.Schueler.APOVersion = 99;
  konfigtest::KlassenlisteSatz ohneVorgabe = konfigtest::DreiSchueler();
  ohneVorgabe.APOVersionVorgabe = 99;
  konfigtest::EinzelschuelerSatz ohneFormel = konfigtest::EinSchueler();
  ohneFormel.Block.Versionen[0].Berechnungen.pop_back();
  const std::string einzel = konfigtest::Bytes(konfigtest::EinSchueler());
  const struct {
    const char* Fall;
    std::string Bytes;
    Annahme Erwartet;
  } faelle[] = {
      {"Einzelschüler", einzel, Annahme::Angenommen},
      {"Klassenliste", konfigtest::Bytes(konfigtest::DreiSchueler()), Annahme::Angenommen},
      {"Version 5", konfigtest::Bytes(alt), Annahme::VersionAbgelehnt},
      {"Schüler einer fehlenden Version", konfigtest::Bytes(fremd), Annahme::VersionAbgelehnt},
      {"fehlende Version für neue Schüler", konfigtest::Bytes(ohneVorgabe),
       Annahme::VersionAbgelehnt},
      {"ohne Formel 13", konfigtest::Bytes(ohneFormel), Annahme::VersionAbgelehnt},
      {"gekürzt", einzel.substr(0, einzel.size() - 1), Annahme::Beschaedigt},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(KonfigurationAnnehmen(KonfigurationLesen(fall.Bytes)), fall.Erwartet) << fall.Fall;
}

TEST(KonfigurationTest, SchreibenOhneBlockOderSchuelerWirft) {
  Konfiguration leer;
  Datenstrom strom;
  EXPECT_THROW(KonfigurationSchreiben(strom, leer), NilObjectException);
  leer.APODaten = regelwerk::Lesen(regelwerk::KleinerBlock());
  EXPECT_THROW(KonfigurationSchreiben(strom, leer), NilObjectException);
  leer.Listenmodus = true;
  EXPECT_THROW(KonfigurationSchreiben(strom, leer), NilObjectException);
}

// The wizard writes its working file from the application-wide values: version 7, the
// single-pupil form. Bytes in a stream are no saved file: the pupil keeps its unsaved changes.
TEST(KonfigurationTest, EinzelschuelerSchreibenInDenStromSichertNochNichts) {
  GeleseneKonfiguration gelesen = KonfigurationLesen(konfigtest::Bytes(konfigtest::EinSchueler()));
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  Konfiguration& k = gelesen.Inhalt;
  k.AktuellerSchueler->istGeaendert = true;

  Datenstrom strom;
  EinzelschuelerSchreiben(strom, Konfiguration::kSchreibversion, k.MailAdresse, *k.APODaten, true,
                          *k.AktuellerSchueler);
  EXPECT_TRUE(k.AktuellerSchueler->istGeaendert);

  konfigtest::EinzelschuelerSatz erwartet = konfigtest::EinSchueler();
  erwartet.SprachenVorgabe = true;
  EXPECT_EQ(strom.Daten(), konfigtest::Bytes(erwartet));
}

// The working file on disk: read back it is the same file; the pupil counts as saved only once
// the file stands, and a write that fails leaves the old file and the unsaved changes.
TEST(KonfigurationTest, EinzelschuelerSpeichernSichertErstNachDemSchreiben) {
  namespace fs = std::filesystem;
  const fs::path ordner =
      fs::temp_directory_path() / ("ziru-arbeitsdatei-" + std::to_string(std::random_device{}()));
  fs::create_directories(ordner);
  const fs::path datei = ordner / "ZIRUZurad.tvl";
  const std::string bytes = konfigtest::Bytes(konfigtest::EinSchueler());
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(datei, "alt"));

  GeleseneKonfiguration gelesen = KonfigurationLesen(bytes);
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  Konfiguration& k = gelesen.Inhalt;
  k.AktuellerSchueler->istGeaendert = true;
  const Dateien::Schreibergebnis misslungen = EinzelschuelerSpeichern(
      ordner / "ZIRUZurad.tvl" / "tiefer", k.MailAdresse, *k.APODaten, false, *k.AktuellerSchueler);
  ASSERT_FALSE(misslungen);
  // The file stands where a folder is needed on the way.
  EXPECT_EQ(misslungen.Ursache(), Dateien::Grund::WegFehlt);
  EXPECT_EQ(misslungen.Pfad(), datei);
  EXPECT_TRUE(k.AktuellerSchueler->istGeaendert);
  EXPECT_EQ(Dateien::LesenDatei(datei), "alt");

  ASSERT_TRUE(
      EinzelschuelerSpeichern(datei, k.MailAdresse, *k.APODaten, false, *k.AktuellerSchueler));
  EXPECT_FALSE(k.AktuellerSchueler->istGeaendert);
  EXPECT_EQ(Dateien::LesenDatei(datei), bytes);
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace ziru
