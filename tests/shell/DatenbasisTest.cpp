// Tests of loading the configuration file into the application-wide values, both forms and faults.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "shell/Datenbasis.h"
#include "shell/Konfiguration.h"
#include "shell/KonfigurationFixture.h"
#include "shell/Ladeumgebung.h"
#include "shell/Schuelerliste.h"
#include "shell/Startzustand.h"

namespace ziru {
namespace {

using konfigtest::DreiSchueler;
using konfigtest::EinSchueler;

const std::string kNichtGefunden = "Die Konfigurationsdatei für ZIRUZUrad wurde nicht gefunden.";
const std::string kNichtGeoeffnet =
    "Die Konfigurationsdatei für ZIRUZUrad konnte nicht geöffnet werden.";
const std::string kVersion =
    "Diese Version der Konfigurationsdatei für ZIRUZUrad kann von diesem Programm nicht "
    "bearbeitet werden.";

std::string MitVersion(std::string bytes, int version) {
  bytes[0] = static_cast<char>(version & 0xFF);
  bytes[1] = static_cast<char>((version >> 8) & 0xFF);
  return bytes;
}

// What the application-wide values hold after a load.
enum class Zustand { Startwerte, Klassenliste, Einzelschueler };

struct Ladefall {
  std::string Name;
  // nullopt: there is no file.
  std::optional<std::string> Datei;
  bool Ergebnis;
  // The one warning expected; empty for none.
  std::string Warnung;
  Zustand Danach;
};

// Cases print by name rather than as their bytes.
void PrintTo(const Ladefall& fall, std::ostream* os) {
  *os << fall.Name;
}

void PruefeStartwerte() {
  EXPECT_EQ(APODaten, nullptr);
  EXPECT_EQ(Datenbasis::AlleSchueler, nullptr);
  EXPECT_EQ(AktuellerSchueler, nullptr);
  EXPECT_EQ(Datenbasis::MailAdresse, "");
  EXPECT_TRUE(Datenbasis::SprachenVorgabe);
  EXPECT_FALSE(Startzustand::Listenmodus);
  EXPECT_FALSE(Startzustand::Schulmodus);
  EXPECT_EQ(APOVersionVorgabe, 0);
}

void PruefeKlassenliste() {
  ASSERT_NE(APODaten, nullptr);
  EXPECT_EQ(APODaten->APOLand, "Musterland");
  ASSERT_NE(Datenbasis::AlleSchueler, nullptr);
  EXPECT_EQ(Datenbasis::AlleSchueler->Max(), 2);
  EXPECT_EQ(AktuellerSchueler, nullptr);
  EXPECT_EQ(Datenbasis::MailAdresse, "oberstufe@schule.example");
  EXPECT_TRUE(Datenbasis::SprachenVorgabe);
  EXPECT_TRUE(Startzustand::Listenmodus);
  EXPECT_TRUE(Startzustand::Schulmodus);
  EXPECT_EQ(APOVersionVorgabe, 2);
}

void PruefeEinzelschueler() {
  ASSERT_NE(APODaten, nullptr);
  EXPECT_EQ(Datenbasis::AlleSchueler, nullptr);
  ASSERT_NE(AktuellerSchueler, nullptr);
  EXPECT_EQ(AktuellerSchueler->Basis.Name, "Größe-Übel");
  EXPECT_EQ(Datenbasis::MailAdresse, "beratung@schule.example");
  EXPECT_FALSE(Datenbasis::SprachenVorgabe);
  EXPECT_FALSE(Startzustand::Listenmodus);
  EXPECT_FALSE(Startzustand::Schulmodus);
  EXPECT_EQ(APOVersionVorgabe, 0);
}

// Offsets at which a file is cut: inside the version, right after the header, inside the block,
// right after it, inside the pupils and one byte short of the end.
std::vector<std::size_t> Schnittstellen(std::size_t kopf, std::size_t blockEnde, std::size_t ende) {
  return {0,       1, 2, kopf, kopf + 5, (kopf + blockEnde) / 2, blockEnde, (blockEnde + ende) / 2,
          ende - 1};
}

std::vector<Ladefall> Ladefaelle() {
  const std::string liste = konfigtest::Bytes(DreiSchueler());
  const std::string einzel = konfigtest::Bytes(EinSchueler());
  const std::size_t block = regelwerk::Bytes(regelwerk::KleinerBlock()).size();
  const auto mail = [](const std::string& klartext) {
    return 1 + Texthilfen::TextVerschleiern(klartext).size();
  };
  // version, flag, school mode, mail, flag without meaning, version for new pupils
  const std::size_t listenkopf = 2 + 1 + 1 + mail(DreiSchueler().MailAdresse) + 1 + 2;
  // version, flag, mail
  const std::size_t einzelkopf = 2 + 1 + mail(EinSchueler().MailAdresse);

  konfigtest::KlassenlisteSatz ohneGruppe = DreiSchueler();
  ohneGruppe.Block.Versionen[0].Marklisten[0].Regeln = {"(0,2>{3-4,9,[0],?})"};
  // Files that read whole but leave the wizard without rules.
  konfigtest::KlassenlisteSatz schuelerOhneVersion = DreiSchueler();
  schuelerOhneVersion.Schueler[2].APOVersion = 99;
  konfigtest::KlassenlisteSatz vorgabeFehlt = DreiSchueler();
  vorgabeFehlt.APOVersionVorgabe = 9;
  konfigtest::EinzelschuelerSatz einzelOhneVersion = EinSchueler();
  einzelOhneVersion.Schueler.APOVersion = 99;
  konfigtest::KlassenlisteSatz nurSekundarstufe = DreiSchueler();
  nurSekundarstufe.Block.Halbjahre.resize(1);

  std::vector<Ladefall> faelle = {
      {"FehlendeDatei", std::nullopt, false, kNichtGefunden, Zustand::Startwerte},
      {"VersionFuenf", MitVersion(liste, 5), false, kVersion, Zustand::Startwerte},
      {"VersionNegativ", MitVersion(einzel, -1), false, kVersion, Zustand::Startwerte},
      {"LeereDatei", std::string(), false, kNichtGeoeffnet, Zustand::Startwerte},
      {"KlassenlisteDreiSchueler", liste, true, "", Zustand::Klassenliste},
      {"KlassenlisteVersionSechs", MitVersion(liste, 6), true, "", Zustand::Klassenliste},
      {"Einzelschueler", einzel, true, "", Zustand::Einzelschueler},
      {"EinzelschuelerVersionHundert", MitVersion(einzel, 100), true, "", Zustand::Einzelschueler},
      {"BytesNachDemLetztenSatz", einzel + "Rest", true, "", Zustand::Einzelschueler},
      {"MarkregelNenntFehlendeFachgruppe", konfigtest::Bytes(ohneGruppe), false, kNichtGeoeffnet,
       Zustand::Startwerte},
      {"SchuelerEinerFehlendenVersion", konfigtest::Bytes(schuelerOhneVersion), false, kVersion,
       Zustand::Startwerte},
      {"VersionFuerNeueSchuelerFehlt", konfigtest::Bytes(vorgabeFehlt), false, kVersion,
       Zustand::Startwerte},
      {"EinzelschuelerEinerFehlendenVersion", konfigtest::Bytes(einzelOhneVersion), false, kVersion,
       Zustand::Startwerte},
      {"OhneHalbjahrEins", konfigtest::Bytes(nurSekundarstufe), false, kVersion,
       Zustand::Startwerte},
  };
  for (std::size_t stelle : Schnittstellen(listenkopf, listenkopf + block, liste.size()))
    faelle.push_back({"KlassenlisteGekuerztAuf" + std::to_string(stelle), liste.substr(0, stelle),
                      false, kNichtGeoeffnet, Zustand::Startwerte});
  for (std::size_t stelle : Schnittstellen(einzelkopf, einzelkopf + block, einzel.size()))
    faelle.push_back({"EinzelschuelerGekuerztAuf" + std::to_string(stelle),
                      einzel.substr(0, stelle), false, kNichtGeoeffnet, Zustand::Startwerte});
  return faelle;
}

class Laden : public konfigtest::Ladeumgebung, public ::testing::WithParamInterface<Ladefall> {};

TEST_P(Laden, ErgebnisWarnungUndZustand) {
  const Ladefall& fall = GetParam();
  if (fall.Datei) DateiAblegen(*fall.Datei);

  EXPECT_EQ(Datenbasis::KonfigurationLaden(), fall.Ergebnis);

  const std::vector<std::string> erwartet =
      fall.Warnung.empty() ? std::vector<std::string>{} : std::vector<std::string>{fall.Warnung};
  EXPECT_EQ(Warnungen, erwartet);
  switch (fall.Danach) {
    case Zustand::Startwerte:
      PruefeStartwerte();
      break;
    case Zustand::Klassenliste:
      PruefeKlassenliste();
      break;
    case Zustand::Einzelschueler:
      PruefeEinzelschueler();
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Konfigurationsdatei, Laden, ::testing::ValuesIn(Ladefaelle()),
                         [](const auto& info) { return info.param.Name; });

using DatenbasisTest = konfigtest::Ladeumgebung;

TEST_F(DatenbasisTest, OrdnerAnStelleDerDateiLaesstSichNichtOeffnen) {
  std::filesystem::create_directory(std::string(Datenbasis::kKonfigurationsdatei));
  EXPECT_FALSE(Datenbasis::KonfigurationLaden());
  EXPECT_EQ(Warnungen, std::vector<std::string>{kNichtGeoeffnet});
  PruefeStartwerte();
}

// A damaged file read after a good one leaves the good one's objects in place, the very same.
TEST_F(DatenbasisTest, BeschaedigteDateiLaesstFruehereLadungStehen) {
  DateiAblegen(konfigtest::Bytes(DreiSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());
  const APODatei* block = APODaten.get();
  const Schuelerliste* liste = Datenbasis::AlleSchueler.get();

  const std::string einzel = konfigtest::Bytes(EinSchueler());
  DateiAblegen(einzel.substr(0, einzel.size() - 1));
  EXPECT_FALSE(Datenbasis::KonfigurationLaden());

  EXPECT_EQ(Warnungen, std::vector<std::string>{kNichtGeoeffnet});
  EXPECT_EQ(APODaten.get(), block);
  EXPECT_EQ(Datenbasis::AlleSchueler.get(), liste);
  PruefeKlassenliste();
}

// A configuration that others than root and the user may have put there, or may change, is not
// used, though it would load: the warning names its full path and says what to do, and loading
// stops there, leaving what an earlier load set. The working folder and the file are the test's
// own, so the cases need no other user, and she can mend them herself.
TEST_F(DatenbasisTest, DateiDieAndereHinlegtenOderAendernKoennenWirdNichtBenutzt) {
  namespace fs = std::filesystem;
  const std::string pfad = (fs::current_path() / Datenbasis::kKonfigurationsdatei).string();
  struct Fall {
    const char* Was;
    fs::perms Ordner;
    fs::perms Datei;
    std::string Warnung;
  };
  const Fall faelle[] = {
      {"Datei, die alle ändern dürfen", fs::perms(0755), fs::perms(0666),
       "Die Konfigurationsdatei wird nicht benutzt, weil auch andere Benutzer sie ändern dürfen: " +
           pfad +
           "\nDie Datei gehört dir: Nimm selbst den anderen Benutzern das Schreibrecht, zum "
           "Beispiel mit dem Befehl „chmod go-w“ und ihrem Pfad."},
      {"Ordner, in den alle schreiben dürfen", fs::perms(0777), fs::perms(0644),
       "Die Konfigurationsdatei wird nicht benutzt, weil andere Benutzer sie dort hingelegt haben "
       "können: " +
           pfad +
           "\nDie Datei gehört dir: Lege sie in einen Ordner, in den nur du schreiben darfst."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    fs::permissions(".", fs::perms(0755));
    DateiAblegen(konfigtest::Bytes(DreiSchueler()));
    ASSERT_TRUE(Datenbasis::KonfigurationLaden());
    DateiAblegen(konfigtest::Bytes(EinSchueler()));
    fs::permissions(".", f.Ordner);
    fs::permissions(pfad, f.Datei);
    Warnungen.clear();

    EXPECT_FALSE(Datenbasis::KonfigurationLaden());

    EXPECT_EQ(Warnungen, std::vector<std::string>{f.Warnung});
    PruefeKlassenliste();
  }
}

// What the pupil is told to do depends on whose file was refused. Her own she mends herself: she
// lays it into a folder only she may write, or takes the others' write right away. The teacher's
// class list, a classmate's file, or a link on the way that is not followed, she leaves where it
// is and asks the teacher: a class list moved out of its class folder would be gone for the whole
// class, and, still another's, be refused again. Laid out as the class's users would, in each
// folder layout a class uses, and loaded by the pupil, a member of the class, in a child process
// of her own; a warning read back as she would read it.
TEST_F(DatenbasisTest, WasZuTunIstRichtetSichDanachWemDieDateiGehoert) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) GTEST_SKIP() << "nur root legt Dateien anderer Benutzer an";
  // The pupil, a classmate and the teacher, each with a group of their own, and the class's group.
  constexpr uid_t kSchuelerin = 4391;
  constexpr gid_t kIhreGruppe = 4392;
  constexpr uid_t kMitschueler = 4393;
  constexpr gid_t kSeineGruppe = 4394;
  constexpr uid_t kLehrerin = 4395;
  constexpr gid_t kLehrerinGruppe = 4396;
  constexpr gid_t kKlasse = 4397;
  const std::string hingelegt =
      "Die Konfigurationsdatei wird nicht benutzt, weil andere Benutzer sie dort hingelegt haben "
      "können: ";
  const std::string aendern =
      "Die Konfigurationsdatei wird nicht benutzt, weil auch andere Benutzer sie ändern dürfen: ";
  const std::string eigeneVerlegen =
      "\nDie Datei gehört dir: Lege sie in einen Ordner, in den nur du schreiben darfst.";
  const std::string lehrerinFragen =
      "\nFrage deine Lehrerin oder deinen Lehrer, und lass die Datei, wo sie ist.";
  const std::string selbstSchuetzen =
      "\nDie Datei gehört dir: Nimm selbst den anderen Benutzern das Schreibrecht, zum Beispiel "
      "mit dem Befehl „chmod go-w“ und ihrem Pfad.";
  const std::string eigentuemerFragen =
      "\nLass den Eigentümer der Datei den anderen Benutzern das Schreibrecht nehmen, oder frage "
      "deine Lehrerin oder deinen Lehrer.";

  struct Fall {
    const char* Was;
    // The class folder's mode, in the teacher's home; the pupil's own folder where 0.
    mode_t Ordner;
    uid_t Eigentuemer;
    gid_t Gruppe;
    mode_t Modus;
    // The warning's words around the file's path; both empty where the file loads.
    std::string Grund;
    std::string Abhilfe;
    // A link of hers under the name, to her own file in her folder, instead of a file.
    bool Verweis = false;
  };
  const Fall faelle[] = {
      {"Klassenliste der Lehrerin, Klassenordner 3770", 03770, kLehrerin, kKlasse, 0640, "", ""},
      {"Klassenliste der Lehrerin, Klassenordner 2770", 02770, kLehrerin, kKlasse, 0640, hingelegt,
       lehrerinFragen},
      {"Klassenliste der Lehrerin, Klassenordner 0777", 0777, kLehrerin, kKlasse, 0640, hingelegt,
       lehrerinFragen},
      {"Datei des Mitschülers, Klassenordner 3770", 03770, kMitschueler, kSeineGruppe, 0644,
       hingelegt, lehrerinFragen},
      {"ihr Verweis auf ihre Datei, Klassenordner 3770", 03770, kSchuelerin, kIhreGruppe, 0644,
       hingelegt, lehrerinFragen, true},
      {"ihre Datei, Klassenordner 3770", 03770, kSchuelerin, kIhreGruppe, 0644, hingelegt,
       eigeneVerlegen},
      {"ihre Datei, Klassenordner 2770", 02770, kSchuelerin, kIhreGruppe, 0644, hingelegt,
       eigeneVerlegen},
      {"ihre Datei, Klassenordner 0777", 0777, kSchuelerin, kIhreGruppe, 0644, hingelegt,
       eigeneVerlegen},
      // What she may not read is judged all the same, and is hers all the same.
      {"ihre Datei 0200, die sie nicht lesen darf, Klassenordner 2770", 02770, kSchuelerin,
       kIhreGruppe, 0200, hingelegt, eigeneVerlegen},
      {"Klassenliste der Lehrerin 0660, Klassenordner 3770", 03770, kLehrerin, kKlasse, 0660,
       aendern, eigentuemerFragen},
      {"ihre Datei 0644, ihr Ordner", 0, kSchuelerin, kIhreGruppe, 0644, "", ""},
      {"ihre Datei 0666, ihr Ordner", 0, kSchuelerin, kIhreGruppe, 0666, aendern, selbstSchuetzen},
      {"ihre Datei 0664 der Klasse, ihr Ordner", 0, kSchuelerin, kKlasse, 0664, aendern,
       selbstSchuetzen},
  };
  const std::string bytes = konfigtest::Bytes(EinSchueler());
  const auto anlegen = [](const fs::path& pfad, uid_t eigentuemer, gid_t gruppe, mode_t modus) {
    if (!fs::exists(pfad)) fs::create_directory(pfad);
    ASSERT_EQ(::chown(pfad.c_str(), eigentuemer, gruppe), 0) << pfad;
    ASSERT_EQ(::chmod(pfad.c_str(), modus), 0) << pfad;
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path fall = fs::current_path() / std::to_string(++nummer);
    fs::create_directory(fall);
    const fs::path lena = fall / "lena";
    anlegen(lena, kSchuelerin, kIhreGruppe, 0755);
    anlegen(fall / "lehr", kLehrerin, kLehrerinGruppe, 0755);
    anlegen(fall / "lehr" / "K", kLehrerin, kKlasse, f.Ordner == 0 ? 0755 : f.Ordner);
    const fs::path von = f.Ordner == 0 ? lena : fall / "lehr" / "K";
    const fs::path datei = von / Datenbasis::kKonfigurationsdatei;
    if (f.Verweis) {
      testhilfe::Ablegen(lena / "eigene.tvl", bytes, 0644);
      ASSERT_EQ(::chown((lena / "eigene.tvl").c_str(), kSchuelerin, kIhreGruppe), 0);
      fs::create_symlink(lena / "eigene.tvl", datei);
      ASSERT_EQ(::lchown(datei.c_str(), f.Eigentuemer, f.Gruppe), 0);
    } else {
      testhilfe::Ablegen(datei, bytes, f.Modus);
      ASSERT_EQ(::chown(datei.c_str(), f.Eigentuemer, f.Gruppe), 0);
      ASSERT_EQ(::chmod(datei.c_str(), f.Modus), 0);
    }

    // Whether it loaded, then each warning on lines of its own.
    const std::optional<std::string> bericht = testhilfe::AlsBenutzerBerichten(
        kSchuelerin, kIhreGruppe, {kIhreGruppe, kKlasse}, [&]() -> std::optional<std::string> {
          if (::chdir(von.c_str()) != 0) return std::nullopt;
          std::string gezeigt;
          Mitteilungen::WarnungsanzeigeSetzen(
              [&gezeigt](const std::string& text) { gezeigt += "\n" + text; });
          return std::string(Datenbasis::KonfigurationLaden() ? "geladen" : "nicht geladen") +
                 gezeigt;
        });
    ASSERT_TRUE(bericht) << "das Kind wurde nicht zur Schülerin";
    EXPECT_EQ(*bericht, f.Grund.empty() ? std::string("geladen")
                                        : "nicht geladen\n" + f.Grund + datei.string() + f.Abhilfe);
  }
}

// A later load replaces what the earlier one set, both pupil values included, so that no pupil of
// the earlier block outlives it; the single-pupil form keeps the version for new pupils.
TEST_F(DatenbasisTest, NeueLadungErsetztDieFruehere) {
  DateiAblegen(konfigtest::Bytes(DreiSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());
  AktuellerSchueler = Datenbasis::AlleSchueler->Zeigen(1);

  DateiAblegen(konfigtest::Bytes(EinSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());
  EXPECT_EQ(Datenbasis::AlleSchueler, nullptr);
  EXPECT_EQ(AktuellerSchueler->Basis.Name, "Größe-Übel");
  EXPECT_FALSE(Startzustand::Schulmodus);
  EXPECT_FALSE(Datenbasis::SprachenVorgabe);
  EXPECT_EQ(APOVersionVorgabe, 2);

  DateiAblegen(konfigtest::Bytes(DreiSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());
  PruefeKlassenliste();
  EXPECT_TRUE(Warnungen.empty());
}

TEST_F(DatenbasisTest, KlassenlisteHaeltDieSchuelerInDateireihenfolgeNurMitBasisdaten) {
  DateiAblegen(konfigtest::Bytes(DreiSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());

  const Schuelerliste& liste = *Datenbasis::AlleSchueler;
  const std::vector<std::string> namen = {"Adler", "Bär", "Çelik"};
  for (std::int32_t i = 0; i <= liste.Max(); ++i) {
    ASSERT_NE(liste.Zeigen(i), nullptr);
    EXPECT_EQ(liste.Zeigen(i)->Basis.Name, namen[static_cast<std::size_t>(i)]);
    EXPECT_EQ(liste.Zeigen(i)->Laufbahn.FachdatenMax(), -1);
    EXPECT_EQ(liste.Zeigen(i)->AktuelleAPO(), APODaten->LiefereAktuelleAPO(1));
  }
  const Schueler& celik = *liste.Zeigen(2);
  EXPECT_TRUE(celik.Neu);
  EXPECT_EQ(celik.ID, -13);
  EXPECT_EQ(celik.Basis.Vorname, "Cem");
  ASSERT_EQ(celik.Basis.Sprachen.Anzahl(), 2);
  EXPECT_EQ(celik.LiefereSprache(2)->Fach, "L");
  EXPECT_TRUE(celik.LiefereSprache(2)->manuell);
  EXPECT_EQ(liste.Zeigen(3), nullptr);
  EXPECT_EQ(liste.Zeigen(-1), nullptr);
}

TEST_F(DatenbasisTest, EinzelschuelerBringtSeineLaufbahnMit) {
  DateiAblegen(konfigtest::Bytes(EinSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());

  const Schueler& s = *AktuellerSchueler;
  EXPECT_EQ(s.ID, 70000);
  EXPECT_EQ(s.Basis.Vorname, "Änne");
  EXPECT_EQ(s.AktuelleAPO(), APODaten->LiefereAktuelleAPO(1));
  ASSERT_EQ(s.Laufbahn.FachdatenMax(), 1);
  EXPECT_EQ(s.Laufbahn.FachdatenZeigen(0)->Fachkuerzel, "D");
  EXPECT_EQ(s.Laufbahn.FachdatenZeigen(1)->Fachkuerzel, "M");
  EXPECT_FALSE(s.Laufbahn.FachdatenZeigen(0)->KursVorhanden(2));
  EXPECT_EQ(s.Laufbahn.FachdatenZeigen(0)->KursZeigen(1)->Fehl, 4);
  EXPECT_EQ(s.Laufbahn.FachdatenZeigen(1)->KursZeigen(1)->Note, "A");
  EXPECT_FALSE(s.istGeaendert);
}

// Class lists whose count reads no pupil: the list is there and empty.
TEST_F(DatenbasisTest, KlassenlisteOhneSchuelerBeiAnzahlNullOderDarunter) {
  for (int anzahl : {0, -5}) {
    konfigtest::KlassenlisteSatz k = DreiSchueler();
    k.Schueler.clear();
    k.Anzahl = anzahl;
    DateiAblegen(konfigtest::Bytes(k));
    ASSERT_TRUE(Datenbasis::KonfigurationLaden()) << anzahl;
    ASSERT_NE(Datenbasis::AlleSchueler, nullptr);
    EXPECT_EQ(Datenbasis::AlleSchueler->Max(), -1) << anzahl;
    EXPECT_EQ(Datenbasis::AlleSchueler->Zeigen(0), nullptr);
  }
  EXPECT_TRUE(Warnungen.empty());
}

// The pupil of an unknown version is read whole, so the next pupil starts at the right byte; the
// loader refuses such a file only after reading it.
TEST_F(DatenbasisTest, SchuelerEinerFehlendenVersionWirdGanzGelesen) {
  konfigtest::KlassenlisteSatz k = DreiSchueler();
  k.Schueler[0].APOVersion = 99;
  GeleseneKonfiguration gelesen = KonfigurationLesen(konfigtest::Bytes(k));
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  EXPECT_FALSE(KonfigurationBrauchbar(gelesen.Inhalt));

  const Schuelerliste& liste = *gelesen.Inhalt.AlleSchueler;
  ASSERT_EQ(liste.Max(), 2);
  EXPECT_EQ(liste.Zeigen(0)->AktuelleAPO(), nullptr);
  EXPECT_EQ(liste.Zeigen(0)->Basis.APOVersion, 99);
  EXPECT_EQ(liste.Zeigen(0)->Basis.Sprachen.Anzahl(), 1);
  EXPECT_EQ(liste.Zeigen(1)->Basis.Name, "Bär");
  EXPECT_NE(liste.Zeigen(1)->AktuelleAPO(), nullptr);
}

TEST_F(DatenbasisTest, LeereGespeicherteMailAdresseGibtLeereAdresse) {
  konfigtest::EinzelschuelerSatz e = EinSchueler();
  e.MailAdresse.clear();
  DateiAblegen(konfigtest::Bytes(e));
  Datenbasis::MailAdresse = "vorher";
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());
  EXPECT_EQ(Datenbasis::MailAdresse, "");
}

TEST_F(DatenbasisTest, SchluesselworttabelleStehtNachDemLaden) {
  DateiAblegen(konfigtest::Bytes(EinSchueler()));
  ASSERT_TRUE(Datenbasis::KonfigurationLaden());
  EXPECT_EQ(RegelText::Schluesselwoerter().size(), 16u);
}

TEST_F(DatenbasisTest, AnderePfadeWerdenWieGegebenGelesen) {
  std::filesystem::create_directory("unter");
  std::ofstream("unter/andere.tvl", std::ios::binary) << konfigtest::Bytes(EinSchueler());
  EXPECT_FALSE(Datenbasis::KonfigurationLaden());
  EXPECT_TRUE(Datenbasis::KonfigurationLaden(std::filesystem::path("unter") / "andere.tvl"));
  EXPECT_EQ(Warnungen, std::vector<std::string>{kNichtGefunden});
  PruefeEinzelschueler();
}

}  // namespace
}  // namespace ziru
