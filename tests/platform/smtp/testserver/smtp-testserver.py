"""SMTP server for the mail client's tests: implicit TLS on 127.0.0.1, login required.

Started by the tests with the system interpreter (Debian's python3-aiosmtpd). It listens on a
port that the system picks, writes that port into ORDNER/port when it is ready, and stores what it
receives in ORDNER: for mail N the raw message N.eml, its attachment N.anhang and a summary N.json
(decoded subject, headers, bodies, envelope), the summary last, so a present N.json means the mail
is complete. ORDNER/ereignisse.log gets one line per connection, login and recipient, never a
password. The server ends when its parent process is gone or after --lebensdauer seconds.

With --stumm the server takes the mail as usual and then never answers: "daten" leaves the end of
the message unanswered (the mail is stored and logged all the same), "quit" the QUIT that closes
the connection. With --verzoegerung each answer to MAIL, RCPT and DATA comes that many
milliseconds late.
"""

import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


def schreiben(pfad, daten):
    """Writes whole files only: a reader never sees half a file."""
    with open(pfad + ".tmp", "wb") as datei:
        datei.write(daten)
    os.replace(pfad + ".tmp", pfad)


async def verstummen():
    """Waits for ever: the client gets no reply until it gives up."""
    await asyncio.Event().wait()


class ZoegerndesSMTP(SMTP):
    """Answers MAIL, RCPT and DATA each `verzoegerung` seconds late."""

    def __init__(self, *args, verzoegerung, **kwargs):
        self.verzoegerung = verzoegerung
        super().__init__(*args, **kwargs)

    async def smtp_MAIL(self, arg):
        await asyncio.sleep(self.verzoegerung)
        await super().smtp_MAIL(arg)

    async def smtp_RCPT(self, arg):
        await asyncio.sleep(self.verzoegerung)
        await super().smtp_RCPT(arg)

    async def smtp_DATA(self, arg):
        await asyncio.sleep(self.verzoegerung)
        await super().smtp_DATA(arg)


class Ablage:
    def __init__(self, ordner, stumm):
        self.ordner = ordner
        self.stumm = stumm
        self.anzahl = 0
        self.protokoll = open(os.path.join(ordner, "ereignisse.log"), "a", buffering=1)

    def ereignis(self, text):
        self.protokoll.write(text + "\n")

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        self.ereignis("EMPFAENGER " + address)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.anzahl += 1
        basis = os.path.join(self.ordner, str(self.anzahl))
        roh = envelope.original_content or envelope.content
        schreiben(basis + ".eml", roh)
        nachricht = email.message_from_bytes(roh, policy=email.policy.default)
        text, html, anhang_name, anhang = None, None, None, b""
        for teil in nachricht.walk():
            if teil.is_multipart():
                continue
            if teil.get_content_disposition() == "attachment":
                anhang_name = teil.get_filename()
                anhang = teil.get_payload(decode=True)
            elif teil.get_content_type() == "text/plain":
                text = teil.get_content()
            elif teil.get_content_type() == "text/html":
                html = teil.get_content()
        schreiben(basis + ".anhang", anhang)
        zusammenfassung = {
            "absender": envelope.mail_from,
            "empfaenger": envelope.rcpt_tos,
            "kopfzeilen": [name for name, _ in nachricht.items()],
            "von": str(nachricht["From"]),
            "an": str(nachricht["To"]),
            "betreff": str(nachricht["Subject"]),
            "x_mailer": str(nachricht["X-Mailer"]),
            "datum": str(nachricht["Date"]),
            "message_id": str(nachricht["Message-ID"]),
            "mime_version": str(nachricht["MIME-Version"]),
            "typ": nachricht.get_content_type(),
            "text": text,
            "html": html,
            "anhang_name": anhang_name,
            "maengel": [type(m).__name__ for t in nachricht.walk() for m in t.defects],
        }
        schreiben(basis + ".json", json.dumps(zusammenfassung).encode())
        self.ereignis("NACHRICHT " + str(self.anzahl))
        if self.stumm == "daten":
            await verstummen()
        return "250 Message accepted for delivery"

    async def handle_QUIT(self, server, session, envelope):
        self.ereignis("QUIT")
        if self.stumm == "quit":
            await verstummen()
        return "221 Bye"


def main():
    teile = argparse.ArgumentParser()
    teile.add_argument("--ordner", required=True)
    teile.add_argument("--zertifikat", required=True)
    teile.add_argument("--schluessel", required=True)
    teile.add_argument("--konto", required=True)
    teile.add_argument("--passwort", required=True)
    teile.add_argument("--eltern", type=int, required=True)
    teile.add_argument("--lebensdauer", type=float, default=300.0)
    teile.add_argument("--stumm", choices=["nie", "daten", "quit"], default="nie")
    teile.add_argument("--verzoegerung", type=int, default=0)
    args = teile.parse_args()

    # aiosmtpd warns that login without STARTTLS is unsafe; here TLS is implicit.
    warnings.simplefilter("ignore")
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.minimum_version = ssl.TLSVersion.TLSv1_2
    tls.load_cert_chain(args.zertifikat, args.schluessel)
    ablage = Ablage(args.ordner, args.stumm)

    def pruefen(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login == args.konto.encode()
              and auth_data.password == args.passwort.encode())
        ablage.ereignis("ANMELDUNG " + ("angenommen" if ok else "abgelehnt"))
        # handled=False: aiosmtpd itself answers a refused login with 535.
        return AuthResult(success=ok, handled=False)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def verbindung():
        ablage.ereignis("VERBINDUNG")
        return ZoegerndesSMTP(ablage, hostname="localhost", auth_required=True,
                              auth_require_tls=False, authenticator=pruefen, timeout=30,
                              loop=loop, verzoegerung=args.verzoegerung / 1000)

    server = loop.run_until_complete(
        loop.create_server(verbindung, host="127.0.0.1", port=0, ssl=tls))
    port = server.sockets[0].getsockname()[1]
    schreiben(os.path.join(args.ordner, "port"), str(port).encode())

    ende = loop.time() + args.lebensdauer

    def wache():
        if os.getppid() != args.eltern or loop.time() > ende:
            loop.stop()
        else:
            loop.call_later(0.2, wache)

    wache()
    loop.run_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
