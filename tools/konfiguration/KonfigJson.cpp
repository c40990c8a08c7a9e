// KonfigJson: the field reader with paths and the top level of the document in both forms.
#include "KonfigJson.h"

#include <algorithm>
#include <utility>

#include "KonfigJsonIntern.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"
#include "shell/Datenbasis.h"
#include "shell/Konfiguration.h"
#include "shell/Schuelerliste.h"

namespace ziru::KonfigJson {

namespace intern {

std::string Pfad(std::string_view eltern, std::string_view feld) {
  if (eltern.empty()) return std::string(feld);
  std::string pfad(eltern);
  pfad += '.';
  pfad += feld;
  return pfad;
}

std::string Pfad(std::string_view eltern, std::size_t index) {
  return std::string(eltern) + "[" + std::to_string(index) + "]";
}

void Ablehnen(std::string_view pfad, std::string_view grund) {
  if (pfad.empty()) throw Fehler("Das Dokument " + std::string(grund));
  throw Fehler("Feld „" + std::string(pfad) + "“ " + std::string(grund));
}

std::string TextWert(const Json& wert, std::string_view pfad, std::size_t hoechstens) {
  if (!wert.is_string()) Ablehnen(pfad, "muss ein Text sein.");
  const auto& text = wert.get_ref<const std::string&>();
  if (text.size() > hoechstens)
    Ablehnen(pfad, "ist zu lang: höchstens " + std::to_string(hoechstens) + " Bytes.");
  return text;
}

std::int32_t ZahlWert(const Json& wert, std::string_view pfad, Bereich bereich) {
  if (!wert.is_number_integer()) Ablehnen(pfad, "muss eine ganze Zahl sein.");
  // An unsigned value above the signed range is out of every record field's range.
  const bool zuGross = wert.is_number_unsigned() &&
                       wert.get<std::uint64_t>() > static_cast<std::uint64_t>(bereich.Bis);
  const std::int64_t zahl = zuGross ? bereich.Bis : wert.get<std::int64_t>();
  if (zuGross || zahl < bereich.Von || zahl > bereich.Bis)
    Ablehnen(pfad, "muss zwischen " + std::to_string(bereich.Von) + " und " +
                       std::to_string(bereich.Bis) + " liegen.");
  return static_cast<std::int32_t>(zahl);
}

bool WahrheitsWert(const Json& wert, std::string_view pfad) {
  if (!wert.is_boolean()) Ablehnen(pfad, "muss true oder false sein.");
  return wert.get<bool>();
}

Menge MengeWert(const Json& wert, std::string_view pfad) {
  if (!wert.is_array()) Ablehnen(pfad, "muss eine Liste sein.");
  std::string text = ",";
  for (std::size_t i = 0; i < wert.size(); ++i) {
    const std::string element = TextWert(wert[i], Pfad(pfad, i), kLangtext);
    // The set's text is normalised when it is read (blanks removed, commas separate), so an
    // element that normalising would change could not come back as it was given.
    const std::string eingerahmt = "," + element + ",";
    if (element.find(',') != std::string::npos || Menge::Aus(eingerahmt).Ausgeben() != eingerahmt)
      Ablehnen(Pfad(pfad, i), "darf weder Komma noch Leerzeichen enthalten.");
    text += element;
    text += ',';
  }
  if (text.size() > kLangtext)
    Ablehnen(pfad, "ist zu lang: die Menge hat höchstens " + std::to_string(kLangtext) +
                       " Bytes mit Kommas.");
  return Menge::Aus(text);
}

Json MengeNachJson(const Menge& m) {
  Json liste = Json::array();
  for (std::int32_t i = 1; i <= m.Anzahl(); ++i)
    liste.push_back(m.Element(i));
  return liste;
}

Objektleser::Objektleser(const Json& wert, std::string pfad) : zWert(wert), zPfad(std::move(pfad)) {
  if (!zWert.is_object()) Ablehnen(zPfad, "muss ein Objekt sein.");
}

const Json& Objektleser::Feld(std::string_view name) {
  const auto stelle = zWert.find(name);
  if (stelle == zWert.end()) Ablehnen(intern::Pfad(zPfad, name), "fehlt.");
  zGelesen.emplace_back(name);
  return *stelle;
}

std::string Objektleser::Text(std::string_view name, std::size_t hoechstens) {
  return TextWert(Feld(name), intern::Pfad(zPfad, name), hoechstens);
}

std::string Objektleser::VerschleierterText(std::string_view name) {
  std::string klartext = Text(name, kLangtext);
  if (Texthilfen::TextVerschleiern(klartext).size() > kKurztext)
    Ablehnen(intern::Pfad(zPfad, name),
             "ist zu lang: verschleiert höchstens " + std::to_string(kKurztext) + " Bytes.");
  return klartext;
}

std::int32_t Objektleser::Zahl(std::string_view name, Bereich bereich) {
  return ZahlWert(Feld(name), intern::Pfad(zPfad, name), bereich);
}

bool Objektleser::Wahrheitswert(std::string_view name) {
  return WahrheitsWert(Feld(name), intern::Pfad(zPfad, name));
}

Menge Objektleser::Mengenfeld(std::string_view name) {
  return MengeWert(Feld(name), intern::Pfad(zPfad, name));
}

std::size_t Objektleser::ListenLaenge(std::string_view name, std::size_t hoechstens) {
  const Json& liste = Feld(name);
  ListePruefen(liste, intern::Pfad(zPfad, name), hoechstens);
  return liste.size();
}

void Objektleser::ListePruefen(const Json& liste, std::string_view pfad, std::size_t hoechstens) {
  if (!liste.is_array()) Ablehnen(pfad, "muss eine Liste sein.");
  if (liste.size() > hoechstens)
    Ablehnen(pfad, "hat zu viele Einträge: höchstens " + std::to_string(hoechstens) + ".");
}

void Objektleser::Abschliessen() const {
  for (const auto& [name, wert] : zWert.items()) {
    if (std::find(zGelesen.begin(), zGelesen.end(), name) == zGelesen.end())
      Ablehnen(intern::Pfad(zPfad, name), "ist unbekannt.");
  }
}

std::string Ablehnungstext(Lesestatus status) {
  if (status == Lesestatus::VersionAbgelehnt) return std::string(Datenbasis::kVersionAbgelehnt);
  return std::string(Datenbasis::kNichtGeoeffnet) + " Sie ist beschädigt oder unvollständig.";
}

}  // namespace intern

using namespace intern;

namespace {

[[noreturn]] void DateiAblehnen(Lesestatus status) {
  throw Fehler(Ablehnungstext(status));
}

// Line and column (from 1) of a byte position, for a message about text that is not JSON.
std::string Stelle(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  std::size_t zeile = 1;
  std::size_t spalte = 1;
  for (std::size_t i = 0; i < byte; ++i) {
    if (text[i] == '\n') {
      ++zeile;
      spalte = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++spalte;
    }
  }
  return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte);
}

}  // namespace

// Document, in the order of the file's fields:
//   version, klassenliste
//   class-list form:    schulmodus, mailadresse, unbenutzt, apoVersionVorgabe, regelwerk,
//                       schueler (a list of pupils without career)
//   single-pupil form:  mailadresse, regelwerk, sprachenVorgabe, schueler (one pupil in full)
Json NachJson(std::string_view tvlBytes) {
  GeleseneKonfiguration gelesen = KonfigurationLesen(std::string(tvlBytes));
  if (gelesen.Status != Lesestatus::Gelesen) DateiAblehnen(gelesen.Status);
  const Konfiguration& k = gelesen.Inhalt;
  const APODatei& block = *k.APODaten;

  Json d = Json::object();
  d["version"] = k.Version;
  d["klassenliste"] = k.Listenmodus;
  if (k.Listenmodus) {
    d["schulmodus"] = k.Schulmodus;
    d["mailadresse"] = k.MailAdresse;
    d["unbenutzt"] = k.Unbenutzt;
    d["apoVersionVorgabe"] = k.APOVersionVorgabe;
    d["regelwerk"] = RegelwerkNachJson(block);
    Json schueler = Json::array();
    for (std::int32_t i = 0; i <= k.AlleSchueler->Max(); ++i)
      schueler.push_back(SchuelerNachJson(*k.AlleSchueler->Zeigen(i), false, block));
    d["schueler"] = std::move(schueler);
  } else {
    d["mailadresse"] = k.MailAdresse;
    d["regelwerk"] = RegelwerkNachJson(block);
    d["sprachenVorgabe"] = k.SprachenVorgabe;
    d["schueler"] = SchuelerNachJson(*k.AktuellerSchueler, true, block);
  }
  return d;
}

std::string NachTvl(const Json& dokument) {
  Objektleser o(dokument, "");
  Konfiguration k;
  k.Version = o.Zahl("version", {Konfiguration::kMindestversion, kInt16.Bis});
  k.Listenmodus = o.Wahrheitswert("klassenliste");
  if (k.Listenmodus) {
    k.Schulmodus = o.Wahrheitswert("schulmodus");
    k.MailAdresse = o.VerschleierterText("mailadresse");
    k.Unbenutzt = o.Wahrheitswert("unbenutzt");
    k.APOVersionVorgabe = o.Zahl("apoVersionVorgabe", kInt16);
  } else {
    k.MailAdresse = o.VerschleierterText("mailadresse");
    k.SprachenVorgabe = o.Wahrheitswert("sprachenVorgabe");
  }
  k.APODaten = RegelwerkAusJson(o.Feld("regelwerk"), "regelwerk");
  {
    // The pupils' classes file subjects in catalogue order and size the careers by the
    // half-years, both taken from the block in APODaten.
    GeliehenerBlock geliehen(k.APODaten);
    if (k.Listenmodus) {
      k.AlleSchueler = std::make_unique<Schuelerliste>();
      o.Liste("schueler", kZaehlliste, [&](const Json& wert, const std::string& pfad) {
        k.AlleSchueler->Anfuegen(SchuelerAusJson(wert, pfad, false));
      });
    } else {
      k.AktuellerSchueler = SchuelerAusJson(o.Feld("schueler"), "schueler", true);
    }
  }
  o.Abschliessen();

  // Read back by the loader and written once more: what comes out is what the program loads,
  // in the order in which it files half-years, display styles and career subjects.
  Datenstrom entwurf;
  KonfigurationSchreiben(entwurf, k);
  GeleseneKonfiguration gelesen = KonfigurationLesen(entwurf.Daten());
  if (gelesen.Status != Lesestatus::Gelesen) DateiAblehnen(gelesen.Status);
  Datenstrom ergebnis;
  KonfigurationSchreiben(ergebnis, gelesen.Inhalt);
  return ergebnis.Daten();
}

std::string NachTvl(std::string_view jsonText) {
  Json dokument;
  try {
    dokument = Json::parse(jsonText);
  } catch (const Json::parse_error& fehler) {
    // The library counts the byte after the one it stumbled on.
    const std::size_t byte = fehler.byte > 0 ? fehler.byte - 1 : 0;
    throw Fehler("Das JSON-Dokument ist nicht gültig: " + Stelle(jsonText, byte) + ".");
  }
  return NachTvl(dokument);
}

std::string JsonText(const Json& dokument) {
  return dokument.dump(2, ' ', false) + "\n";
}

}  // namespace ziru::KonfigJson
