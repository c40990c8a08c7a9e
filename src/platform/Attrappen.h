// Attrappen: the test fakes of every interaction a person answers, and of the clock. A test
// tells a fake the next answer before the action and reads afterwards what was shown. The mail
// client's fake is MailversandFake.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialoge.h"
#include "platform/MailversandFake.h"
#include "platform/Zeitgeber.h"

namespace ziru::plattform {

class MeldungsAttrappe : public Meldungsdialog {
 public:
  void Zeigen(const std::string& text) override {
    Gezeigt.push_back(text);
    if (BeimZeigen) BeimZeigen(text);
  }
  std::vector<std::string> Gezeigt;
  // Runs while each message stands, for a test that looks at what else the screen shows then.
  std::function<void(const std::string&)> BeimZeigen;
};

class MenueAttrappe : public Aufklappmenue {
 public:
  // The next pop-up chooses this entry; nothing dismisses it. Without a queued answer a menu is
  // dismissed.
  void NaechsteAntwort(std::optional<int> antwort) { zAntworten.push_back(antwort); }
  std::optional<int> Zeigen(const std::vector<Aufklappeintrag>& eintraege, Punkt ort,
                            int vorauswahl) override;

  struct Aufruf {
    std::vector<Aufklappeintrag> Eintraege;
    Punkt Ort;
    int Vorauswahl = -1;
  };
  std::vector<Aufruf> Gezeigt;

 private:
  std::deque<std::optional<int>> zAntworten;
};

class SpeicherAttrappe : public Speicherdialog {
 public:
  // The next dialog chooses this path; nothing cancels. Without a queued answer it cancels.
  void NaechsteAntwort(std::optional<std::string> pfad) { zAntworten.push_back(std::move(pfad)); }
  std::optional<std::string> Zeigen(const std::string& vorgabename, const Dateityp& typ) override;

  struct Aufruf {
    std::string Vorgabename;
    Dateityp Typ;
  };
  std::vector<Aufruf> Gezeigt;

 private:
  std::deque<std::optional<std::string>> zAntworten;
};

// Both dialogs answer OK unless told otherwise; an OK'd print goes into the PDF file named.
class DruckAttrappe : public Druckdialoge {
 public:
  explicit DruckAttrappe(std::string pdfPfad) : PdfPfad(std::move(pdfPfad)) {}
  bool SeiteEinrichten(Drucker& drucker) override;
  bool Drucken(Drucker& drucker) override;

  std::string PdfPfad;
  bool SeiteOk = true;
  bool DruckOk = true;
  int SeitenDialoge = 0;
  int DruckDialoge = 0;
};

class UrlAttrappe : public Urloeffner {
 public:
  bool Oeffnen(const std::string& url) override {
    Geoeffnet.push_back(url);
    return Erfolg;
  }
  bool Erfolg = true;
  std::vector<std::string> Geoeffnet;
};

// A clock that stands still until the test moves it on: timers fire in Vorspulen, in the order
// in which they fall due.
class UhrAttrappe : public Uhr {
 public:
  void Starten(Zeitgeber& z) override;
  void Anhalten(Zeitgeber& z) override;
  int Jahr() const override { return JahrVorgabe; }

  // Moves the time on by ms and fires every timer that falls due meanwhile.
  void Vorspulen(int millisekunden);
  // The timers running now.
  std::vector<Zeitgeber*> Laufende() const;

  int JahrVorgabe = 2026;

 private:
  long long zJetzt = 0;
  std::map<Zeitgeber*, long long> zFaellig;
};

// Installs all fakes for its lifetime and puts the real interfaces back afterwards.
class Testattrappen {
 public:
  explicit Testattrappen(std::string pdfPfad = "druck.pdf");
  ~Testattrappen();
  Testattrappen(const Testattrappen&) = delete;
  Testattrappen& operator=(const Testattrappen&) = delete;

  MeldungsAttrappe& Meldungen;
  MenueAttrappe& Menue;
  SpeicherAttrappe& Speichern;
  DruckAttrappe& Druck;
  UrlAttrappe& Url;
  UhrAttrappe& Uhr;
  // Every mail client made while the fakes are installed sends into this one recorder, so no
  // test mails for real by accident; a client made before keeps sending for real.
  MailversandFake& Mail;
};

}  // namespace ziru::plattform
