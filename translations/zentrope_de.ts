<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Archive</name>
    <message>
        <source>&quot;%1&quot; was saved to an export file, not sent to a print server: no server knows its status.</source>
        <translation>&quot;%1&quot; wurde in eine Exportdatei gespeichert, nicht an einen Druckserver gesendet: Kein Server kennt seinen Status.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to an export file on %2, not sent to a print server: no server knows its status.</source>
        <translation>&quot;%1&quot; wurde am %2 in eine Exportdatei gespeichert, nicht an einen Druckserver gesendet: Kein Server kennt seinen Status.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2, not sent to a print server: no server knows its status.</source>
        <translation>&quot;%1&quot; wurde in %2 gespeichert, nicht an einen Druckserver gesendet: Kein Server kennt seinen Status.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2 on %3, not sent to a print server: no server knows its status.</source>
        <translation>&quot;%1&quot; wurde am %3 in %2 gespeichert, nicht an einen Druckserver gesendet: Kein Server kennt seinen Status.</translation>
    </message>
</context>
<context>
    <name>AuthDialogue</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Too many failed attempts!
You can no longer access this printer!</source>
        <translation>Zu viele fehlgeschlagene Versuche!
Sie können nicht mehr auf diesen Drucker zugreifen!</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>answered &quot;%1&quot;</source>
        <translation>antwortete „%1“</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>no answer from %1 within %2</source>
        <translation>keine Antwort von %1 innerhalb von %2</translation>
    </message>
    <message>
        <source>no connection to %1 within %2</source>
        <translation>keine Verbindung zu %1 innerhalb von %2</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>server %1 not found</source>
        <translation>Server %1 nicht gefunden</translation>
    </message>
    <message>
        <source>server %1 could not be looked up: %2</source>
        <translation>Server %1 konnte nicht aufgelöst werden: %2</translation>
    </message>
    <message>
        <source>the request to %1 was stopped</source>
        <translation>die Anfrage an %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>connection refused at %1</source>
        <translation>Verbindung abgelehnt von %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>%1 took none of the request for %2</source>
        <translation>%1 hat %2 lang nichts von der Anfrage angenommen</translation>
    </message>
    <message>
        <source>the connection to %1 broke while the request was sent: %2</source>
        <translation>die Verbindung zu %1 brach beim Senden der Anfrage ab: %2</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>the connection to %1 broke before the answer: %2</source>
        <translation>die Verbindung zu %1 brach vor der Antwort ab: %2</translation>
    </message>
    <message>
        <source>the answer from %1 stopped for %2</source>
        <translation>die Antwort von %1 stockte %2 lang</translation>
    </message>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 hat die Verbindung vor Ende der Antwort geschlossen</translation>
    </message>
    <message>
        <source>the connection to %1 broke during the answer: %2</source>
        <translation>die Verbindung zu %1 brach während der Antwort ab: %2</translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation>keine Antwort von %1</translation>
    </message>
</context>
<context>
    <name>EmailExport</name>
    <message>
        <source>xdg-email, which hands them to it, could not be started</source>
        <translation>xdg-email, das sie an das Mailprogramm übergibt, konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>xdg-email found no mail program (it returned 3)</source>
        <translation>xdg-email hat kein Mailprogramm gefunden (Rückgabewert 3)</translation>
    </message>
    <message>
        <source>the mail program did not start (xdg-email returned 4)</source>
        <translation>das Mailprogramm wurde nicht gestartet (xdg-email gab 4 zurück)</translation>
    </message>
    <message>
        <source>xdg-email returned %1</source>
        <translation>xdg-email gab %1 zurück</translation>
    </message>
    <message>
        <source>No mail program took the pages: %1.</source>
        <extracomment>%1 says why, as &quot;xdg-email found no mail program (it returned 3)&quot;.</extracomment>
        <translation>Kein Mailprogramm hat die Seiten übernommen: %1.</translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 from that folder yourself.</source>
        <translation>Sie wurden in diesem Ordner gespeichert:
%1

Um sie zu versenden, schreiben Sie in Ihrem Mailprogramm eine Nachricht und hängen Sie %2 aus diesem Ordner selbst an.</translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 to %3 from that folder yourself.</source>
        <translation>Sie wurden in diesem Ordner gespeichert:
%1

Um sie zu versenden, schreiben Sie in Ihrem Mailprogramm eine Nachricht und hängen Sie %2 bis %3 aus diesem Ordner selbst an.</translation>
    </message>
    <message>
        <source>The folder is open on your desktop.</source>
        <translation>Der Ordner ist auf Ihrem Desktop geöffnet.</translation>
    </message>
    <message>
        <source>The page images could not be saved into your documents folder either; the job stays in the queue.</source>
        <translation>Die Seitenbilder konnten auch nicht in Ihrem Dokumentenordner gespeichert werden; der Auftrag bleibt in der Warteschlange.</translation>
    </message>
</context>
<context>
    <name>HtmlPage</name>
    <message>
        <source>Cannot open the page template %1: %2</source>
        <translation>Die Seitenvorlage %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The page template %1 is not a file.</source>
        <translation>Die Seitenvorlage %1 ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read the page template %1: %2</source>
        <translation>Die Seitenvorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>mktemp() failed!</source>
        <translation>mktemp() fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Dencryption failed!</source>
        <translation>Entschlüsselung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to start dencryption process!</source>
        <translation>Der Entschlüsselungsprozess konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Failed to open TXT file!</source>
        <translation>Die TXT-Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Failed to read from temp file!</source>
        <translation>Aus der temporären Datei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to update TXT file!</source>
        <translation>Die TXT-Datei konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>Failed to open GZ file!</source>
        <translation>Die GZ-Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Failed to update GZ file!</source>
        <translation>Die GZ-Datei konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>Decompression failed!</source>
        <translation>Entpacken fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>JobFiles</name>
    <message>
        <source>it is not archived</source>
        <translation>sie wird nicht archiviert</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, pipe or device): %2</source>
        <translation>%1 ist keine normale Datei (sondern ein Link, eine Pipe oder ein Gerät): %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user: %2</source>
        <translation>%1 gehört einem anderen Benutzer: %2</translation>
    </message>
    <message>
        <source>it is not read as a job&apos;s description</source>
        <translation>sie wird nicht als Auftragsbeschreibung gelesen</translation>
    </message>
    <message>
        <source>it is not taken in as a job</source>
        <translation>sie wird nicht als Auftrag übernommen</translation>
    </message>
    <message>
        <source>its job is not queued</source>
        <translation>ihr Auftrag wird nicht in die Warteschlange gestellt</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Benutzereingabe</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>0 pending requests</source>
        <translation>0 offene Aufträge</translation>
    </message>
    <message numerus="yes">
        <source>%n pending request(s)</source>
        <translation>
            <numerusform>%n offener Auftrag</numerusform>
            <numerusform>%n offene Aufträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
</context>
<context>
    <name>JobNews</name>
    <message>
        <source>Job delivered</source>
        <translation>Auftrag zugestellt</translation>
    </message>
    <message>
        <source>Job exported</source>
        <translation>Auftrag exportiert</translation>
    </message>
    <message>
        <source>Job not delivered</source>
        <translation>Auftrag nicht zugestellt</translation>
    </message>
    <message>
        <source>Job held</source>
        <translation>Auftrag angehalten</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>&quot;%1&quot; delivered to %2, job id %3</source>
        <translation>&quot;%1&quot; an %2 zugestellt, Auftragsnummer %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; saved to %2</source>
        <translation>&quot;%1&quot; in %2 gespeichert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Next attempt at %4.</source>
        <extracomment>%3 is why, as &quot;the server did not answer&quot;; %4 a clock time.</extracomment>
        <translation>&quot;%1&quot; wurde nicht an %2 zugestellt: %3. Nächster Versuch um %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Held until you choose Send now.</source>
        <extracomment>%3 is why, as &quot;the server refused the job: ...&quot;; &quot;Send now&quot; is the File menu&apos;s command.</extracomment>
        <translation>&quot;%1&quot; wurde nicht an %2 zugestellt: %3. Angehalten, bis Sie &quot;Jetzt senden&quot; wählen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for you to choose its printer.</source>
        <translation>&quot;%1&quot; wartet darauf, dass Sie einen Drucker wählen.</translation>
    </message>
    <message>
        <source>the server did not answer</source>
        <translation>der Server hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the server did not answer: %1</source>
        <translation>der Server hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>the job could not be prepared for sending</source>
        <translation>der Auftrag konnte nicht für das Senden vorbereitet werden</translation>
    </message>
    <message>
        <source>the job&apos;s settings could not be sent</source>
        <translation>die Einstellungen des Auftrags konnten nicht gesendet werden</translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation>der Server hat den Auftrag nicht angenommen: %1</translation>
    </message>
    <message>
        <source>the server did not take the job</source>
        <translation>der Server hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <source>the delivery was not confirmed</source>
        <translation>die Zustellung wurde nicht bestätigt</translation>
    </message>
    <message>
        <source>the server refused the job: %1 (%2)</source>
        <translation>der Server hat den Auftrag abgelehnt: %1 (%2)</translation>
    </message>
    <message>
        <source>the server refused the job: error %1</source>
        <translation>der Server hat den Auftrag abgelehnt: Fehler %1</translation>
    </message>
    <message>
        <source>its transmission could not be started</source>
        <translation>die Übertragung konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Sent To Printer</source>
        <translation>An Drucker gesendet</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Unknown status (%1)</source>
        <translation>Unbekannter Status (%1)</translation>
    </message>
    <message>
        <source>%1 answered 0, not a job&apos;s status</source>
        <translation>%1 hat 0 geantwortet, keinen Auftragsstatus</translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation>Auftrag %1: %2</translation>
    </message>
</context>
<context>
    <name>LocalExport</name>
    <message>
        <source>Could not open file for writing!</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Could not open TXT file for reading!</source>
        <translation>Die TXT-Datei konnte nicht zum Lesen geöffnet werden!</translation>
    </message>
    <message>
        <source>Could not open DATA file for reading!</source>
        <translation>Die DATA-Datei konnte nicht zum Lesen geöffnet werden!</translation>
    </message>
    <message>
        <source>Failed to write header!</source>
        <translation>Der Dateikopf konnte nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Failed to write TXT info!</source>
        <translation>Die TXT-Angaben konnten nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Failed to write DATA info!</source>
        <translation>Die DATA-Angaben konnten nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Failed to start encryption process!</source>
        <translation>Der Verschlüsselungsprozess konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Encryption failed!</source>
        <translation>Verschlüsselung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to mail.</source>
        <translation>Der PostScript-Prozessor hat keine Seitenbilder erzeugt, daher gibt es nichts per E-Mail zu senden.</translation>
    </message>
    <message>
        <source>You need specify a filename first!</source>
        <translation>Geben Sie zuerst einen Dateinamen an!</translation>
    </message>
    <message>
        <source>Failed to open HTML file for write!</source>
        <translation>Die HTML-Datei konnte nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to export.</source>
        <translation>Der PostScript-Prozessor hat keine Seitenbilder erzeugt, daher gibt es nichts zu exportieren.</translation>
    </message>
    <message>
        <source>Result error. Maybe Job Id does not exist.</source>
        <translation>Fehler im Ergebnis. Vielleicht gibt es die Auftragsnummer nicht.</translation>
    </message>
    <message>
        <source>Printer does not exist or server does not respond!</source>
        <translation>Der Drucker existiert nicht, oder der Server antwortet nicht!</translation>
    </message>
    <message>
        <source>[Local Export]</source>
        <translation>[Lokaler Export]</translation>
    </message>
    <message>
        <source>printer@server[:port]</source>
        <translation>drucker@server[:port]</translation>
    </message>
    <message>
        <source>Incorrect printer address syntax.
Example: laser@printserver.example.com</source>
        <translation>Ungültige Schreibweise der Druckeradresse.
Beispiel: laser@printserver.example.com</translation>
    </message>
    <message>
        <source>Printer does not exist or does not respond!</source>
        <translation>Der Drucker existiert nicht oder antwortet nicht!</translation>
    </message>
    <message>
        <source>Could not parse printer data!</source>
        <translation>Die Druckerdaten konnten nicht ausgewertet werden!</translation>
    </message>
    <message>
        <source>Registry operations failed!</source>
        <translation>Zugriff auf die Registrierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Registry save operations failed!</source>
        <translation>Speichern in der Registrierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>You must login as Administrator in order to be able to save your answer.</source>
        <translation>Sie müssen sich als Administrator anmelden, um Ihre Antwort speichern zu können.</translation>
    </message>
    <message>
        <source>GetTempPath() failed!</source>
        <translation>GetTempPath() fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Wait failed!</source>
        <translation>Warten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Submited</source>
        <translation>Gedruckt am</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt am</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>72 dpi (smallest result)</source>
        <translation>72 dpi (kleinstes Ergebnis)</translation>
    </message>
    <message>
        <source>80 dpi</source>
        <translation>80 dpi</translation>
    </message>
    <message>
        <source>90 dpi</source>
        <translation>90 dpi</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>120 (perfect view)</source>
        <translation>120 (perfekte Ansicht)</translation>
    </message>
    <message>
        <source>Document pages in separate HTML files, with navigation</source>
        <translation>Dokumentseiten in einzelnen HTML-Dateien, mit Navigation</translation>
    </message>
    <message>
        <source>Document pages inside a frame, with frame navigator</source>
        <translation>Dokumentseiten in einem Frame, mit Frame-Navigation</translation>
    </message>
    <message>
        <source>All document pages into one HTML file</source>
        <translation>Alle Dokumentseiten in einer HTML-Datei</translation>
    </message>
    <message>
        <source>Temp. working directory</source>
        <translation>Temporäres Arbeitsverzeichnis</translation>
    </message>
    <message>
        <source>Base save directory</source>
        <translation>Basis-Speicherverzeichnis</translation>
    </message>
    <message>
        <source>User save directory</source>
        <translation>Benutzer-Speicherverzeichnis</translation>
    </message>
    <message>
        <source>Postscript processor</source>
        <translation>PostScript-Prozessor</translation>
    </message>
    <message>
        <source>P/S processor color params.</source>
        <translation>PS-Prozessor: Parameter Farbe</translation>
    </message>
    <message>
        <source>P/S processor b/w params.</source>
        <translation>PS-Prozessor: Parameter Schwarzweiß</translation>
    </message>
    <message>
        <source>P/S proc. email color params.</source>
        <translation>PS-Prozessor: Parameter E-Mail Farbe</translation>
    </message>
    <message>
        <source>P/S proc. email b/w params.</source>
        <translation>PS-Prozessor: Parameter E-Mail Schwarzweiß</translation>
    </message>
    <message>
        <source>Email attachments resolution</source>
        <translation>Auflösung der E-Mail-Anhänge</translation>
    </message>
    <message>
        <source>Html export resolution</source>
        <translation>Auflösung des HTML-Exports</translation>
    </message>
    <message>
        <source>Html export disposition</source>
        <translation>Aufbau des HTML-Exports</translation>
    </message>
    <message>
        <source>Client delay (milliseconds)</source>
        <translation>Client-Verzögerung (Millisekunden)</translation>
    </message>
    <message>
        <source>[Exit] enabled</source>
        <translation>[Beenden] aktiviert</translation>
    </message>
    <message>
        <source>[Email/Html Export] enabled</source>
        <translation>[E-Mail/HTML-Export] aktiviert</translation>
    </message>
    <message>
        <source>[Preview] enabled</source>
        <translation>[Vorschau] aktiviert</translation>
    </message>
    <message>
        <source>[Later] enabled</source>
        <translation>[Später] aktiviert</translation>
    </message>
    <message>
        <source>Wants Receipt</source>
        <translation>Auftragsbeleg gewünscht</translation>
    </message>
    <message>
        <source>[Tools] enabled</source>
        <translation>[Extras] aktiviert</translation>
    </message>
    <message>
        <source>Allow local export</source>
        <translation>Lokalen Export erlauben</translation>
    </message>
    <message>
        <source>Archive Documents</source>
        <translation>Dokumente archivieren</translation>
    </message>
    <message>
        <source>Read only Printer address</source>
        <translation>Druckeradresse schreibgeschützt</translation>
    </message>
    <message>
        <source>Save last Request Address</source>
        <translation>Letzte Auftragsadresse speichern</translation>
    </message>
    <message>
        <source>List of Request Addresses</source>
        <translation>Liste der Auftragsadressen</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>You need to restart your computer for some changes to take effect.</source>
        <translation>Einige Änderungen werden erst nach einem Neustart des Computers wirksam.</translation>
    </message>
    <message>
        <source>Skipped: unsafe name</source>
        <translation>Übersprungen: unsicherer Name</translation>
    </message>
    <message>
        <source>Skipped: local link</source>
        <translation>Übersprungen: lokaler Link</translation>
    </message>
    <message>
        <source>Refused: outside the local root</source>
        <translation>Abgelehnt: außerhalb des lokalen Stammverzeichnisses</translation>
    </message>
    <message>
        <source>Skipped: path too long</source>
        <translation>Übersprungen: Pfad zu lang</translation>
    </message>
    <message>
        <source>Password sent without encryption: the server refused TLS.</source>
        <translation>Kennwort unverschlüsselt gesendet: Der Server hat TLS abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused TLS; with RequireEncryption=1 the password is not sent without it.</source>
        <translation>Der Server hat TLS abgelehnt; mit RequireEncryption=1 wird das Kennwort ohne TLS nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>Cannot open %1: no program to show it was found on this computer (xdg-open with a web browser or file manager is needed).</source>
        <translation>%1 kann nicht geöffnet werden: Auf diesem Computer wurde kein Programm gefunden, das die Datei anzeigen kann (xdg-open mit einem Webbrowser oder Dateimanager wird benötigt).</translation>
    </message>
</context>
<context>
    <name>PageTags</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Verfügbar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Max. pages:</source>
        <translation>Max. Seiten:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Anmerkungen:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Attendant&apos;s name:</source>
        <translation>Name des Ansprechpartners:</translation>
    </message>
    <message>
        <source>Attendant&apos;s phone:</source>
        <translation>Telefon des Ansprechpartners:</translation>
    </message>
    <message>
        <source>Attendant&apos;s email:</source>
        <translation>E-Mail des Ansprechpartners:</translation>
    </message>
    <message>
        <source>Paper dimensions(mm):</source>
        <translation>Papierabmessungen (mm):</translation>
    </message>
    <message>
        <source>Margins(mm):</source>
        <translation>Ränder (mm):</translation>
    </message>
    <message>
        <source>left=%1 right=%2 top=%3 bottom=%4</source>
        <translation>links=%1 rechts=%2 oben=%3 unten=%4</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter, 8 1/2 x 11&apos;</source>
        <translation>Letter, 8 1/2 x 11&apos;</translation>
    </message>
    <message>
        <source>Letter Small, 8 1/2 x11&apos;</source>
        <translation>Letter klein, 8 1/2 x11&apos;</translation>
    </message>
    <message>
        <source>Tabloid, 11x17&apos;</source>
        <translation>Tabloid, 11x17&apos;</translation>
    </message>
    <message>
        <source>Ledger, 17x11&apos;</source>
        <translation>Ledger, 17x11&apos;</translation>
    </message>
    <message>
        <source>Legal, 8 1/2 x14&apos;</source>
        <translation>Legal, 8 1/2 x14&apos;</translation>
    </message>
    <message>
        <source>Statement, 5 1/2 x8 1/2&apos;</source>
        <translation>Statement, 5 1/2 x8 1/2&apos;</translation>
    </message>
    <message>
        <source>Executive, 7 1/4 x10 1/2&apos;</source>
        <translation>Executive, 7 1/4 x10 1/2&apos;</translation>
    </message>
    <message>
        <source>A3, 297x420mm</source>
        <translation>A3, 297x420mm</translation>
    </message>
    <message>
        <source>A4, 210x297mm</source>
        <translation>A4, 210x297mm</translation>
    </message>
    <message>
        <source>A4 small, 210x297mm</source>
        <translation>A4 klein, 210x297mm</translation>
    </message>
    <message>
        <source>A5, 148x210mm</source>
        <translation>A5, 148x210mm</translation>
    </message>
    <message>
        <source>B4, 250x354mm</source>
        <translation>B4, 250x354mm</translation>
    </message>
    <message>
        <source>B5, 182x257mm</source>
        <translation>B5, 182x257mm</translation>
    </message>
    <message>
        <source>Folio, 8 1/2 x13&apos;</source>
        <translation>Folio, 8 1/2 x13&apos;</translation>
    </message>
    <message>
        <source>Quarto, 215x275mm</source>
        <translation>Quarto, 215x275mm</translation>
    </message>
    <message>
        <source>10x14&apos;</source>
        <translation>10x14&apos;</translation>
    </message>
    <message>
        <source>11x17&apos;</source>
        <translation>11x17&apos;</translation>
    </message>
    <message>
        <source>Note, 8 1/2 x11&apos;</source>
        <translation>Note, 8 1/2 x11&apos;</translation>
    </message>
    <message>
        <source>#9 Envelope, 3 7/8 x8 7/8&apos;</source>
        <translation>Umschlag #9, 3 7/8 x8 7/8&apos;</translation>
    </message>
    <message>
        <source>#10 Envelope, 4 1/8 x9 1/2&apos;</source>
        <translation>Umschlag #10, 4 1/8 x9 1/2&apos;</translation>
    </message>
    <message>
        <source>#11 Envelope, 4 1/2 x10 3/8&apos;</source>
        <translation>Umschlag #11, 4 1/2 x10 3/8&apos;</translation>
    </message>
    <message>
        <source>#12 Envelope, 4 3/4 x11&apos;</source>
        <translation>Umschlag #12, 4 3/4 x11&apos;</translation>
    </message>
    <message>
        <source>#14 Envelope, 5x11 1/2&apos;</source>
        <translation>Umschlag #14, 5x11 1/2&apos;</translation>
    </message>
    <message>
        <source>C Sheet, 17x22&apos;</source>
        <translation>C-Bogen, 17x22&apos;</translation>
    </message>
    <message>
        <source>D Sheet, 22x34&apos;</source>
        <translation>D-Bogen, 22x34&apos;</translation>
    </message>
    <message>
        <source>E Sheet, 34x44&apos;</source>
        <translation>E-Bogen, 34x44&apos;</translation>
    </message>
    <message>
        <source>DL Envelope, 110x220mm</source>
        <translation>Umschlag DL, 110x220mm</translation>
    </message>
    <message>
        <source>C5 Envelope, 162x229mm</source>
        <translation>Umschlag C5, 162x229mm</translation>
    </message>
    <message>
        <source>C3 Envelope,  324x458mm</source>
        <translation>Umschlag C3, 324x458mm</translation>
    </message>
    <message>
        <source>C4 Envelope,  229x324mm</source>
        <translation>Umschlag C4, 229x324mm</translation>
    </message>
    <message>
        <source>C6 Envelope,  114x162-millimeters</source>
        <translation>Umschlag C6, 114x162mm</translation>
    </message>
    <message>
        <source>C65 Envelope, 114x229mm</source>
        <translation>Umschlag C65, 114x229mm</translation>
    </message>
    <message>
        <source>B4 Envelope,  250x353mm</source>
        <translation>Umschlag B4, 250x353mm</translation>
    </message>
    <message>
        <source>B5 Envelope,  176x250mm</source>
        <translation>Umschlag B5, 176x250mm</translation>
    </message>
    <message>
        <source>B6 Envelope,  176x125mm</source>
        <translation>Umschlag B6, 176x125mm</translation>
    </message>
    <message>
        <source>Italy Envelope, 110x230mm</source>
        <translation>Umschlag Italien, 110x230mm</translation>
    </message>
    <message>
        <source>Monarch Envelope, 3 7/8 x 7 1/2&apos;</source>
        <translation>Umschlag Monarch, 3 7/8 x 7 1/2&apos;</translation>
    </message>
    <message>
        <source>6 3/4 Envelope, 3 5/8 x6 1/2&apos;</source>
        <translation>Umschlag 6 3/4, 3 5/8 x6 1/2&apos;</translation>
    </message>
    <message>
        <source>US Std Fanfold, 14 7/8 x11&apos;</source>
        <translation>US-Standard-Endlospapier, 14 7/8 x11&apos;</translation>
    </message>
    <message>
        <source>German Std Fanfold, 8 1/2 x12&apos;</source>
        <translation>Deutsches Standard-Endlospapier, 8 1/2 x12&apos;</translation>
    </message>
    <message>
        <source>German Legal Fanfold, 8 1/2 x13&apos;</source>
        <translation>Deutsches Legal-Endlospapier, 8 1/2 x13&apos;</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&quot;%1&quot; must be a directory&apos;s full path, beginning with /, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>&quot;%1&quot; muss der vollständige Pfad eines Verzeichnisses sein, beginnend mit /, nicht &quot;%2&quot;. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from 0 to 9999, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>&quot;%1&quot; muss eine Zahl von 0 bis 9999 sein, nicht &quot;%2&quot;. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of the entries of its list, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>&quot;%1&quot; muss einer der Einträge seiner Liste sein, nicht &quot;%2&quot;. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not &quot;%3&quot;. Nothing was saved.</source>
        <translation>&quot;%1&quot; muss %2 sein, nicht &quot;%3&quot;. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>PrinterCheck</name>
    <message>
        <source>Printer is not available!</source>
        <translation>Der Drucker ist nicht verfügbar!</translation>
    </message>
    <message>
        <source>Requested job pages exceed printer&apos;s maximum.</source>
        <translation>Der Auftrag hat mehr Seiten, als der Drucker annimmt.</translation>
    </message>
    <message>
        <source>Requested paper size (%1) does not match printer&apos;s (%2)!</source>
        <translation>Das angeforderte Papierformat (%1) passt nicht zu dem des Druckers (%2)!</translation>
    </message>
    <message>
        <source>Printer does not support colour! Continue?</source>
        <translation>Der Drucker unterstützt keine Farbe! Fortfahren?</translation>
    </message>
    <message>
        <source>%1 sent no description of printer %2</source>
        <translation>%1 hat keine Beschreibung des Druckers %2 gesendet</translation>
    </message>
    <message>
        <source>Server - Client version number mismatch!<byte value="xd"/>
Please get newer version.</source>
        <translation>Die Versionsnummern von Server und Client passen nicht zusammen!<byte value="xd"/>
Bitte holen Sie sich eine neuere Version.</translation>
    </message>
</context>
<context>
    <name>PrinterInstall</name>
    <message>
        <source>Only the Administrator can run this option!</source>
        <translation>Nur der Administrator kann diese Funktion ausführen!</translation>
    </message>
    <message>
        <source>Zentrope driver not in system!</source>
        <translation>Der Zentrope-Treiber ist nicht im System vorhanden!</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>warning: [%1] %2</source>
        <translation>Warnung: [%1] %2</translation>
    </message>
    <message>
        <source>info: [%1] %2</source>
        <translation>Info: [%1] %2</translation>
    </message>
    <message>
        <source>error: [%1] %2</source>
        <translation>Fehler: [%1] %2</translation>
    </message>
    <message>
        <source>question: [%1] %2</source>
        <translation>Frage: [%1] %2</translation>
    </message>
    <message>
        <source>(no terminal: answered No)</source>
        <translation>(kein Terminal: mit Nein beantwortet)</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The PostScript processor needed more than the %1 MiB of memory one rendering may use (PSMemoryLimit) and was stopped: only the pages it finished are there.</source>
        <translation>Der PostScript-Prozessor brauchte mehr als die %1 MiB Speicher, die ein Rendervorgang belegen darf (PSMemoryLimit), und wurde beendet: Nur die fertigen Seiten sind vorhanden.</translation>
    </message>
    <message>
        <source>The PostScript processor worked for more than the %1 seconds of processor time one rendering may use (PSTimeLimit) and was stopped: only the pages it finished are there.</source>
        <translation>Der PostScript-Prozessor arbeitete länger als die %1 Sekunden Prozessorzeit, die ein Rendervorgang verbrauchen darf (PSTimeLimit), und wurde beendet: Nur die fertigen Seiten sind vorhanden.</translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>no answer from %1</source>
        <translation>keine Antwort von %1</translation>
    </message>
    <message>
        <source>%1 answered: error %2</source>
        <translation>%1 antwortete: Fehler %2</translation>
    </message>
    <message>
        <source>%1 answered: %2 (error %3)</source>
        <translation>%1 antwortete: %2 (Fehler %3)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not get user name.</source>
        <translation>Der Benutzername konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>your login name is unknown: print jobs cannot reach you</source>
        <translation>Ihr Anmeldename ist unbekannt: Druckaufträge können Sie nicht erreichen</translation>
    </message>
    <message>
        <source>your job directory in %1 is made when you first print to Zentrope (%2)</source>
        <translation>Ihr Auftragsverzeichnis in %1 wird angelegt, wenn Sie zum ersten Mal auf Zentrope drucken (%2)</translation>
    </message>
    <message>
        <source>print jobs cannot reach you: %1</source>
        <translation>Druckaufträge können Sie nicht erreichen: %1</translation>
    </message>
    <message>
        <source>your save directory in %1 is made when you first print to Zentrope; until then nothing is archived (%2)</source>
        <translation>Ihr Speicherverzeichnis in %1 wird angelegt, wenn Sie zum ersten Mal auf Zentrope drucken; bis dahin wird nichts archiviert (%2)</translation>
    </message>
    <message>
        <source>nothing is archived: %1</source>
        <translation>es wird nichts archiviert: %1</translation>
    </message>
</context>
<context>
    <name>ShellServices</name>
    <message>
        <source>Zentrope export files (%1)</source>
        <translation>Zentrope-Exportdateien (%1)</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Port [%1] not found. Need to install it!<byte value="xd"/>
Continue application loading ?</source>
        <translation>Port [%1] nicht gefunden. Er muss installiert werden!<byte value="xd"/>
Mit dem Laden der Anwendung fortfahren?</translation>
    </message>
</context>
<context>
    <name>SwitchedOff</name>
    <message>
        <source>Switched off by an administrator (setting %1 in %2).</source>
        <translation>Von einem Administrator abgeschaltet (Einstellung %1 in %2).</translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (settings %2 in %3).</source>
        <translation>Von einem Administrator abgeschaltet: %1 (Einstellungen %2 in %3).</translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (setting %2 in %3).</source>
        <translation>Von einem Administrator abgeschaltet: %1 (Einstellung %2 in %3).</translation>
    </message>
</context>
<context>
    <name>TargetDevice</name>
    <message>
        <source>the document does not say which paper it is for</source>
        <translation>das Dokument gibt nicht an, für welches Papier es bestimmt ist</translation>
    </message>
    <message>
        <source>%1 sent a description of printer %2 that cannot be read</source>
        <translation>%1 hat eine unlesbare Beschreibung des Druckers %2 gesendet</translation>
    </message>
    <message>
        <source>the printer prints on %1, the document is on %2</source>
        <translation>der Drucker druckt auf %1, das Dokument ist für %2 angelegt</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>RequireEncryption in [Ftp] must be 0 or 1, not &quot;%1&quot;.</source>
        <translation>RequireEncryption in [Ftp] muss 0 oder 1 sein, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Refused to write %1: a directory on its way is a link.</source>
        <translation>%1 wurde nicht geschrieben: Ein Verzeichnis auf dem Weg dorthin ist ein Link.</translation>
    </message>
    <message>
        <source>Copy for %1 failed. Error %2</source>
        <translation>Kopieren von %1 fehlgeschlagen. Fehler %2</translation>
    </message>
    <message>
        <source>Failed to open registry RunOnce key.</source>
        <translation>Der Registrierungsschlüssel RunOnce konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to update registry RunOnce key.</source>
        <translation>Der Registrierungsschlüssel RunOnce konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Failed to add registry RunOnce subkey.</source>
        <translation>Der Unterschlüssel zu RunOnce konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>No more handles could be generated at this time.</source>
        <translation>Derzeit können keine weiteren Handles erzeugt werden.</translation>
    </message>
    <message>
        <source>The request has timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>The URL is invalid.</source>
        <translation>Die URL ist ungültig.</translation>
    </message>
    <message>
        <source>The URL scheme could not be recognized, or is not supported.</source>
        <translation>Das URL-Schema wurde nicht erkannt oder wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The server name could not be resolved.</source>
        <translation>Der Servername konnte nicht aufgelöst werden.</translation>
    </message>
    <message>
        <source>The operation was canceled, usually because the handle on which the request was operating was closed before the operation completed.</source>
        <translation>Der Vorgang wurde abgebrochen, meist weil das Handle, mit dem die Anfrage arbeitete, vor dem Ende des Vorgangs geschlossen wurde.</translation>
    </message>
    <message>
        <source>The attempt to connect to the server failed.</source>
        <translation>Die Verbindung zum Server konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>The connection with the server has been terminated.</source>
        <translation>Die Verbindung zum Server wurde beendet.</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>Not existing</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Server not specified.</source>
        <translation>Kein Server angegeben.</translation>
    </message>
    <message>
        <source>No data to match.</source>
        <translation>Keine Daten zum Abgleichen.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Retrieving list of files...</source>
        <translation>Dateiliste wird abgerufen...</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation>Fertig. %1</translation>
    </message>
    <message>
        <source>Current dir.=%1</source>
        <translation>Aktuelles Verz.=%1</translation>
    </message>
    <message>
        <source>The listing of %1 is larger than %2 bytes; the update stops.</source>
        <translation>Die Dateiliste von %1 ist größer als %2 Byte; die Aktualisierung wird abgebrochen.</translation>
    </message>
    <message>
        <source>To be updated</source>
        <translation>Zu aktualisieren</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>GetTempPath() failed.</source>
        <translation>GetTempPath() fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>Synchronizing %n files, %1 bytes</source>
        <translation>
            <numerusform>%n Datei wird synchronisiert, %1 Byte</numerusform>
            <numerusform>%n Dateien werden synchronisiert, %1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>GetTempFileName() failed.</source>
        <translation>GetTempFileName() fehlgeschlagen.</translation>
    </message>
    <message>
        <source>CreateFile(TEMP) failed.</source>
        <translation>CreateFile(TEMP) fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message numerus="yes">
        <source>Got %n files, %1 bytes.</source>
        <translation>
            <numerusform>%n Datei erhalten, %1 Byte.</numerusform>
            <numerusform>%n Dateien erhalten, %1 Byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got %1 bytes...</source>
        <translation>%1 Byte erhalten...</translation>
    </message>
    <message>
        <source>Refused: more than the %1 bytes announced</source>
        <translation>Abgelehnt: mehr als die angekündigten %1 Byte</translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server sent more than the %2 bytes it announced. Nothing of it was kept.</source>
        <translation>Download von %1 abgebrochen: Der Server hat mehr als die angekündigten %2 Byte gesendet. Nichts davon wurde behalten.</translation>
    </message>
    <message>
        <source>Refused: more than %1 bytes, no size announced</source>
        <translation>Abgelehnt: mehr als %1 Byte, keine Größe angekündigt</translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server announced no size and sent more than %2 bytes. Nothing of it was kept.</source>
        <translation>Download von %1 abgebrochen: Der Server hat keine Größe angekündigt und mehr als %2 Byte gesendet. Nichts davon wurde behalten.</translation>
    </message>
</context>
<context>
    <name>UploadProgress</name>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB</source>
        <translation>&quot;%1&quot; wird gesendet: %2 % von %3 MB</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB, %4 MB/s</source>
        <translation>&quot;%1&quot; wird gesendet: %2 % von %3 MB, %4 MB/s</translation>
    </message>
</context>
<context>
    <name>Zentctl</name>
    <message>
        <source>&apos;archive list&apos; takes only --sort COLUMN</source>
        <translation>&apos;archive list&apos; nimmt nur --sort COLUMN an</translation>
    </message>
    <message>
        <source>&apos;archive list&apos;: no column %1</source>
        <translation>&apos;archive list&apos;: keine Spalte %1</translation>
    </message>
    <message>
        <source>%1 is no archived job</source>
        <translation>%1 ist kein archivierter Auftrag</translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation>Daten sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>every job number of %1 is taken</source>
        <translation>in %1 sind alle Nummern für Aufträge vergeben</translation>
    </message>
    <message>
        <source>%1 could not be put back into %2</source>
        <translation>%1 konnte nicht wieder in %2 abgelegt werden</translation>
    </message>
    <message>
        <source>&apos;archive&apos; needs list, resubmit or delete</source>
        <translation>&apos;archive&apos; braucht list, resubmit oder delete</translation>
    </message>
    <message>
        <source>&apos;archive %1&apos; needs the base names of jobs</source>
        <translation>&apos;archive %1&apos; braucht die Basisnamen von Aufträgen</translation>
    </message>
    <message>
        <source>the working directory %1 cannot be made</source>
        <translation>das Arbeitsverzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>&apos;archive&apos;: unknown action %1</source>
        <translation>&apos;archive&apos;: unbekannte Aktion %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a value</source>
        <translation>&apos;%1&apos;: %2 braucht einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a whole number, not &apos;%2&apos;</source>
        <translation>&apos;%1&apos; braucht eine ganze Zahl, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1</source>
        <translation>&apos;--color&apos; ist 0 oder 1</translation>
    </message>
    <message>
        <source>&apos;--disposition&apos; is 0, 1 or 2</source>
        <translation>&apos;--disposition&apos; ist 0, 1 oder 2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unknown option %2</source>
        <translation>&apos;%1&apos;: unbekannte Option %2</translation>
    </message>
    <message>
        <source>&apos;export-html&apos; needs a PostScript file and a target file</source>
        <translation>&apos;export-html&apos; braucht eine PostScript-Datei und eine Zieldatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --pages N</source>
        <translation>&apos;%1&apos; braucht --pages N</translation>
    </message>
    <message>
        <source>no file %1</source>
        <translation>keine Datei %1</translation>
    </message>
    <message>
        <source>no directory %1</source>
        <translation>kein Verzeichnis %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: --type needs a number from 0 to 5</source>
        <translation>&apos;%1&apos;: --type braucht eine Zahl von 0 bis 5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: transport type &apos;%2&apos; is not a number from 0 to 5</source>
        <translation>&apos;%1&apos;: Transporttyp &apos;%2&apos; ist keine Zahl von 0 bis 5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --type N, an input file and an output file</source>
        <translation>&apos;%1&apos; braucht --type N, eine Eingabedatei und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>cannot pack %1 into %2: %3</source>
        <translation>%1 kann nicht in %2 gepackt werden: %3</translation>
    </message>
    <message>
        <source>cannot unpack %1 into %2: %3</source>
        <translation>%1 kann nicht in %2 entpackt werden: %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 Byte</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a whole number, not &apos;%3&apos;</source>
        <translation>&apos;%1&apos;: %2 braucht eine ganze Zahl, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;print&apos; needs a file and an address (printer@server[:port])</source>
        <translation>&apos;print&apos; braucht eine Datei und eine Adresse (drucker@server[:port])</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Ja (--yes)</translation>
    </message>
    <message>
        <source>%1 No (answer it with --yes)</source>
        <translation>%1 Nein (mit --yes beantworten)</translation>
    </message>
    <message>
        <source>not delivered</source>
        <translation>nicht zugestellt</translation>
    </message>
    <message>
        <source>it answered %1 instead of the session</source>
        <translation>die Antwort war %1 statt der Sitzung</translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation>keine Antwort von %1</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (Fehler %2)</translation>
    </message>
    <message>
        <source>printer %1 names authentication methods without their charges</source>
        <translation>Drucker %1 nennt Anmeldeverfahren ohne deren Kosten</translation>
    </message>
    <message>
        <source>printer %1 offers %2: choose one with --auth</source>
        <translation>Drucker %1 bietet %2 an: Wählen Sie eines mit --auth</translation>
    </message>
    <message>
        <source>printer %1 does not offer &apos;%2&apos; (it offers %3)</source>
        <translation>Drucker %1 bietet &apos;%2&apos; nicht an (er bietet %3 an)</translation>
    </message>
    <message>
        <source>charge: %1 %2 + tax %3</source>
        <translation>Kosten: %1 %2 + Steuer %3</translation>
    </message>
    <message>
        <source>printer %1 asks for an interactive authentication step (method %2); send this job from the client</source>
        <translation>Drucker %1 verlangt einen interaktiven Anmeldeschritt (Verfahren %2); senden Sie diesen Auftrag aus dem Client</translation>
    </message>
    <message>
        <source>printer %1 refused the authentication (method %2)</source>
        <translation>Drucker %1 hat die Anmeldung abgelehnt (Verfahren %2)</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>in %1 kann kein Arbeitsverzeichnis angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot take %1: %2</source>
        <translation>%1 kann nicht übernommen werden: %2</translation>
    </message>
    <message>
        <source>cannot read the job back</source>
        <translation>der Auftrag kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation>Die Sitzungsnummer konnte nicht abgerufen werden!</translation>
    </message>
    <message>
        <source>cannot start the transmission</source>
        <translation>die Übertragung kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation>der Server hat den Auftrag nicht angenommen: %1</translation>
    </message>
    <message>
        <source>delivered %1 to %2@%3 (session %4, %5 bytes packed)</source>
        <translation>%1 an %2@%3 zugestellt (Sitzung %4, %5 Byte gepackt)</translation>
    </message>
    <message>
        <source>port %1 present</source>
        <translation>Port %1 vorhanden</translation>
    </message>
    <message>
        <source>port %1 missing</source>
        <translation>Port %1 fehlt</translation>
    </message>
    <message>
        <source>printer %1 missing</source>
        <translation>Drucker %1 fehlt</translation>
    </message>
    <message>
        <source>printer %1 present, on no port</source>
        <translation>Drucker %1 vorhanden, an keinem Port</translation>
    </message>
    <message>
        <source>printer %1 present, on %2</source>
        <translation>Drucker %1 vorhanden, an %2</translation>
    </message>
    <message>
        <source>&apos;printer&apos; needs install, remove, remove-port or status</source>
        <translation>&apos;printer&apos; braucht install, remove, remove-port oder status</translation>
    </message>
    <message>
        <source>the print system (CUPS) does not answer; is cupsd running?</source>
        <translation>das Drucksystem (CUPS) antwortet nicht; läuft cupsd?</translation>
    </message>
    <message>
        <source>&apos;queue&apos;: unknown argument %1</source>
        <translation>&apos;queue&apos;: unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>&apos;queue&apos;: --dir needs a directory</source>
        <translation>&apos;queue&apos;: --dir braucht ein Verzeichnis</translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set; give --dir DIR</source>
        <translation>kein Arbeitsverzeichnis: FirstTempDir ist nicht gesetzt; geben Sie --dir DIR an</translation>
    </message>
    <message>
        <source>no job directory of yours in %1: %2</source>
        <translation>kein eigenes Auftragsverzeichnis in %1: %2</translation>
    </message>
    <message>
        <source>the working directory %1 does not exist</source>
        <translation>das Arbeitsverzeichnis %1 existiert nicht</translation>
    </message>
    <message>
        <source>reg: &apos;%1&apos; is not a key path (names separated by single backslashes)</source>
        <translation>reg: &apos;%1&apos; ist kein Schlüsselpfad (Namen durch einzelne Backslashes getrennt)</translation>
    </message>
    <message>
        <source>no key %1</source>
        <translation>kein Schlüssel %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1 in %2: %3</source>
        <translation>%1 kann nicht in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>no value &quot;%1&quot; in %2</source>
        <translation>kein Wert &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a dword (decimal or 0x hex, at most 0xffffffff)</source>
        <translation>&apos;%1&apos; ist kein DWORD (dezimal oder hexadezimal mit 0x, höchstens 0xffffffff)</translation>
    </message>
    <message>
        <source>reg: unknown option &apos;%1&apos;</source>
        <translation>reg: unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>reg: no action given (get, set, delete or list)</source>
        <translation>reg: keine Aktion angegeben (get, set, delete oder list)</translation>
    </message>
    <message>
        <source>reg: unknown action &apos;%1&apos; (get, set, delete or list)</source>
        <translation>reg: unbekannte Aktion &apos;%1&apos; (get, set, delete oder list)</translation>
    </message>
    <message>
        <source>reg %1 takes %2</source>
        <translation>reg %1 erwartet %2</translation>
    </message>
    <message>
        <source>reg: --dword only applies to set</source>
        <translation>reg: --dword gilt nur für set</translation>
    </message>
    <message>
        <source>reg: names and values must be one line</source>
        <translation>reg: Namen und Werte müssen einzeilig sein</translation>
    </message>
    <message>
        <source>reg: unknown hive &apos;%1&apos; (HKLM, HKCU, machine or user)</source>
        <translation>reg: unbekannter Zweig &apos;%1&apos; (HKLM, HKCU, machine oder user)</translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; must be above 0</source>
        <translation>&apos;--dpi&apos; muss größer als 0 sein</translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1, not &apos;%1&apos;</source>
        <translation>&apos;--color&apos; ist 0 oder 1, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;render&apos; needs one PostScript file</source>
        <translation>&apos;render&apos; braucht eine PostScript-Datei</translation>
    </message>
    <message>
        <source>&apos;render&apos; needs --out PREFIX</source>
        <translation>&apos;render&apos; braucht --out PREFIX</translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; does not apply to bmp: the preview renders at 120 dpi</source>
        <translation>&apos;--dpi&apos; gilt nicht für bmp: Die Vorschau rendert mit 120 dpi</translation>
    </message>
    <message>
        <source>&apos;--format&apos; is bmp, png or jpeg</source>
        <translation>&apos;--format&apos; ist bmp, png oder jpeg</translation>
    </message>
    <message numerus="yes">
        <source>the processor produced %1 of %n pages</source>
        <translation>
            <numerusform>der Prozessor hat %1 von %n Seite erzeugt</numerusform>
            <numerusform>der Prozessor hat %1 von %n Seiten erzeugt</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a value</source>
        <translation>&apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>--transport: &quot;%1&quot; is not 0 to 5</source>
        <translation>--transport: &quot;%1&quot; ist nicht 0 bis 5</translation>
    </message>
    <message>
        <source>--session: &quot;%1&quot; is not a 32-bit number</source>
        <translation>--session: &quot;%1&quot; ist keine 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>--delay: &quot;%1&quot; is not a number of milliseconds</source>
        <translation>--delay: &quot;%1&quot; ist keine Anzahl Millisekunden</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;send&apos; needs COMMAND, DATA and ADDRESS</source>
        <translation>&apos;send&apos; braucht COMMAND, DATA und ADDRESS</translation>
    </message>
    <message>
        <source>only an administrator can change the machine settings: it takes write access to %1</source>
        <translation>nur ein Administrator kann die Rechnereinstellungen ändern: Dazu ist Schreibzugriff auf %1 nötig</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>skipped unreadable setting: %1</source>
        <translation>unlesbare Einstellung übersprungen: %1</translation>
    </message>
    <message>
        <source>the working or user save directory cannot be created</source>
        <translation>das Arbeits- oder Benutzer-Speicherverzeichnis kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>&apos;settings&apos; takes nothing, &apos;complete&apos; or &apos;default&apos;</source>
        <translation>&apos;settings&apos; nimmt nichts, &apos;complete&apos; oder &apos;default&apos;</translation>
    </message>
    <message>
        <source>&apos;spool&apos; needs migrate</source>
        <translation>&apos;spool&apos; braucht migrate</translation>
    </message>
    <message>
        <source>spool migrate gives jobs to their users: only root can</source>
        <translation>spool migrate übergibt Aufträge ihren Benutzern: Das darf nur root</translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set</source>
        <translation>kein Arbeitsverzeichnis: FirstTempDir ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the working directory %1 is not root&apos;s alone: %2</source>
        <translation>das Arbeitsverzeichnis %1 gehört nicht root allein: %2</translation>
    </message>
    <message>
        <source>&apos;status&apos; needs PRINTER@SERVER[:PORT] and JOBID</source>
        <translation>&apos;status&apos; braucht PRINTER@SERVER[:PORT] und JOBID</translation>
    </message>
    <message>
        <source>&apos;submit&apos; takes one file</source>
        <translation>&apos;submit&apos; nimmt eine Datei</translation>
    </message>
    <message>
        <source>&apos;submit&apos; needs a file</source>
        <translation>&apos;submit&apos; braucht eine Datei</translation>
    </message>
    <message>
        <source>all job numbers from 1 to %1 are taken</source>
        <translation>alle Nummern für Aufträge von 1 bis %1 sind vergeben</translation>
    </message>
    <message>
        <source>cannot submit %1: %2</source>
        <translation>%1 kann nicht übergeben werden: %2</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>&apos;update&apos; takes only --ini FILE</source>
        <translation>&apos;update&apos; nimmt nur --ini FILE</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced</source>
        <translation>
            <numerusform>%1 von %n Datei ersetzt</numerusform>
            <numerusform>%1 von %n Dateien ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>(complete: every machine setting missing gets its default; default: the Preferences&apos; Default then Save)</source>
        <translation>(complete: jede fehlende Rechnereinstellung erhält ihren Standardwert; default: wie Standard und danach Speichern im Fenster Einstellungen)</translation>
    </message>
    <message>
        <source>(N 0-5: transport type)</source>
        <translation>(N 0-5: Transporttyp)</translation>
    </message>
    <message>
        <source>(the virtual printer &quot;Zentrope&quot; in CUPS; install and remove need an administrator)</source>
        <translation>(der virtuelle Drucker &quot;Zentrope&quot; in CUPS; install und remove brauchen einen Administrator)</translation>
    </message>
    <message>
        <source>(what has become of a job sent earlier)</source>
        <translation>(was aus einem früher gesendeten Auftrag geworden ist)</translation>
    </message>
    <message>
        <source>(the archive of delivered jobs)</source>
        <translation>(das Archiv der zugestellten Aufträge)</translation>
    </message>
    <message>
        <source>(page k goes to PREFIXk.ext)</source>
        <translation>(Seite k kommt nach PREFIXk.ext)</translation>
    </message>
    <message>
        <source>(as root: moves jobs of the earlier shared layout into their users&apos; own directories)</source>
        <translation>(als root: verschiebt Aufträge der früheren gemeinsamen Ablage in die eigenen Verzeichnisse ihrer Benutzer)</translation>
    </message>
    <message>
        <source>(the job list: Send column, ten columns, status)</source>
        <translation>(die Auftragsliste: Spalte Senden, zehn Spalten, Status)</translation>
    </message>
    <message>
        <source>(synchronise the program&apos;s files with the FTP server of ftp.ini beside zentctl)</source>
        <translation>(die Dateien des Programms mit dem FTP-Server aus der ftp.ini neben zentctl abgleichen)</translation>
    </message>
    <message>
        <source>(in DATA, \x04 or the byte 0x04 separates fields)</source>
        <translation>(in DATA trennt \x04 oder das Byte 0x04 die Felder)</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>HIVE is HKLM (machine) or HKCU (user).</source>
        <translation>HIVE ist HKLM (Rechner) oder HKCU (Benutzer).</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>usage: zentctl %1</source>
        <translation>Aufruf: zentctl %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no PostScript processor: PSProcessor in HKLM\%1 names no file (set it with: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</source>
        <translation>kein PostScript-Prozessor: PSProcessor in HKLM\%1 nennt keine Datei (setzen mit: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</translation>
    </message>
</context>
<context>
    <name>zentclient::ReceiptPage</name>
    <message>
        <source>Job Information</source>
        <translation>Auftragsinformationen</translation>
    </message>
</context>
<context>
    <name>zentclient::TAboutForm</name>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Programmversion: %1</translation>
    </message>
    <message>
        <source>Prints from any application to remote print servers.</source>
        <translation>Druckt aus jeder Anwendung auf entfernte Druckserver.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zentclient::TAddressForm</name>
    <message>
        <source>Request Addresses</source>
        <translation>Auftragsadressen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Zum ersten Eintrag</translation>
    </message>
    <message>
        <source>Move to previous selection (upper)</source>
        <translation>Zum vorherigen Eintrag (nach oben)</translation>
    </message>
    <message>
        <source>Move to next selection (down)</source>
        <translation>Zum nächsten Eintrag (nach unten)</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Zum letzten Eintrag</translation>
    </message>
    <message>
        <source>Add new entry</source>
        <translation>Neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>Aktuellen Eintrag löschen</translation>
    </message>
    <message>
        <source>Move this entry up</source>
        <translation>Diesen Eintrag nach oben verschieben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Druckeradresse</translation>
    </message>
</context>
<context>
    <name>zentclient::TArchiForm</name>
    <message>
        <source>Zentrope Archive</source>
        <translation>Zentrope-Archiv</translation>
    </message>
    <message>
        <source>Gathering information. Please wait...</source>
        <translation>Informationen werden gesammelt. Bitte warten...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Resubmit</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>You need to select at least one item first!</source>
        <translation>Wählen Sie zuerst mindestens einen Eintrag aus!</translation>
    </message>
    <message>
        <source>Since there is no target device defined yet, you can not see the paper borders.</source>
        <translation>Da noch kein Zielgerät festgelegt ist, können Sie die Papierränder nicht sehen.</translation>
    </message>
    <message>
        <source>The paper borders of %1 can not be shown: %2.</source>
        <translation>Die Papierränder von %1 können nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation>Daten sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>You need to select exactly one item first!</source>
        <translation>Wählen Sie zuerst genau einen Eintrag aus!</translation>
    </message>
</context>
<context>
    <name>zentclient::TFindPsProg</name>
    <message>
        <source>In order to preview your printout, you need to specify an external program
that processes postscript files, such as Ghostcript. 
If you have already installed such a program, click [Locate] to identify 
and register it. 
If you don&apos;t have such a program, click [Download] in order to download
GNU Ghostscript version 6.52 or later, now.</source>
        <translation>Um Ihren Ausdruck in der Vorschau zu sehen, benötigen Sie ein externes Programm,
das PostScript-Dateien verarbeitet, etwa Ghostscript. 
Wenn Sie ein solches Programm bereits installiert haben, klicken Sie auf [Suchen], um es zu finden 
und einzutragen. 
Wenn Sie kein solches Programm haben, klicken Sie auf [Herunterladen], um jetzt
GNU Ghostscript Version 6.52 oder neuer herunterzuladen.</translation>
    </message>
    <message>
        <source>Find Postscript processor</source>
        <translation>PostScript-Prozessor suchen</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Find Postscript Processor</source>
        <translation>PostScript-Prozessor suchen</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run. Choose the processor itself.</source>
        <translation>%1 ist kein ausführbares Programm. Wählen Sie den Prozessor selbst.</translation>
    </message>
</context>
<context>
    <name>zentclient::TForm1</name>
    <message>
        <source>Zentrope Control Center</source>
        <translation>Zentrope Control Center</translation>
    </message>
    <message>
        <source>another user holds the notification name %1: new jobs are found by the scans only</source>
        <translation>ein anderer Benutzer belegt den Benachrichtigungsnamen %1: Neue Aufträge werden nur bei der regelmäßigen Suche gefunden</translation>
    </message>
    <message>
        <source>Application already running!</source>
        <translation>Anwendung läuft bereits!</translation>
    </message>
    <message>
        <source>SetProp FAILURE</source>
        <translation>SetProp FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>O.S. not supported!</source>
        <translation>Betriebssystem wird nicht unterstützt!</translation>
    </message>
    <message>
        <source>You have no job directory in %1 yet: it is made when you first print to Zentrope.</source>
        <translation>Sie haben in %1 noch kein Auftragsverzeichnis: Es wird angelegt, wenn Sie zum ersten Mal auf Zentrope drucken.</translation>
    </message>
    <message>
        <source>There is no print system to install the printer in.</source>
        <translation>Es gibt kein Drucksystem, in dem der Drucker installiert werden kann.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Gedruckt am</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Add new job</source>
        <translation>Neuen Auftrag hinzufügen</translation>
    </message>
    <message>
        <source>Get job status</source>
        <translation>Auftragsstatus abfragen</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Send later</source>
        <translation>Später senden</translation>
    </message>
    <message>
        <source>Never send</source>
        <translation>Nie senden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Get Newer Version</source>
        <translation>Neuere Version abrufen</translation>
    </message>
    <message>
        <source>Add Port Monitor</source>
        <translation>Portmonitor hinzufügen</translation>
    </message>
    <message>
        <source>Remove Port Monitor</source>
        <translation>Portmonitor entfernen</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Drucker entfernen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is held: %2</source>
        <translation>&quot;%1&quot; ist angehalten: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: %2</source>
        <translation>&quot;%1&quot; wartet: %2</translation>
    </message>
    <message>
        <source>Held: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>Waits: %1</source>
        <translation>Wartet: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; for good? Its files are removed; it is neither sent nor archived.</source>
        <translation>Den Auftrag &quot;%1&quot; endgültig löschen? Seine Dateien werden entfernt; er wird weder gesendet noch archiviert.</translation>
    </message>
    <message>
        <source>No system tray on this desktop: the client runs in this window</source>
        <translation>Kein Infobereich auf diesem Desktop: Der Client läuft in diesem Fenster</translation>
    </message>
</context>
<context>
    <name>zentclient::THTMLPage</name>
    <message>
        <source>The printer tool %1 could not be started.</source>
        <translation>Das Druckerprogramm %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>HTML Form</source>
        <translation>HTML-Formular</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>zentclient::THelpForm</name>
    <message>
        <source>Zentrope Client - Help</source>
        <translation>Zentrope Client - Hilfe</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zentclient::TPrefForm</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation>Administratorkennwort:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifizierung</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Choose the %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Only an administrator can change these settings: saving them takes write access to %1. You can look at them here.</source>
        <translation>Nur ein Administrator kann diese Einstellungen ändern: Zum Speichern ist Schreibzugriff auf %1 nötig. Sie können sie hier ansehen.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to read registry.</source>
        <translation>Die Registrierung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to update registry.</source>
        <translation>Die Registrierung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Select Working directory</source>
        <translation>Arbeitsverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Select Base save directory</source>
        <translation>Basis-Speicherverzeichnis auswählen</translation>
    </message>
</context>
<context>
    <name>zentclient::TPreviewAvi</name>
    <message>
        <source>Generating preview</source>
        <translation>Vorschau wird erstellt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zentclient::TSelAuth</name>
    <message>
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Choose how to authenticate</source>
        <translation>Wählen Sie, wie Sie sich anmelden möchten</translation>
    </message>
    <message>
        <source>Price/Page ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation>Preis/Seite ${CURRENCY}</translation>
    </message>
    <message>
        <source>Minimum charge ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation>Mindestbetrag ${CURRENCY}</translation>
    </message>
    <message>
        <source>Tax (%)</source>
        <translation>Steuer (%)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zentclient::TStatusForm</name>
    <message>
        <source>Job Status Information</source>
        <translation>Informationen zum Auftragsstatus</translation>
    </message>
    <message>
        <source>Job printer@server:</source>
        <translation>Auftrag an drucker@server:</translation>
    </message>
    <message>
        <source>Job Id:</source>
        <translation>Auftragsnummer:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Communicating. Please wait...</source>
        <translation>Verbindung läuft. Bitte warten...</translation>
    </message>
</context>
<context>
    <name>zentclient::TUserForm</name>
    <message>
        <source>After 5 minutes</source>
        <translation>Nach 5 Minuten</translation>
    </message>
    <message>
        <source>After 10 minutes</source>
        <translation>Nach 10 Minuten</translation>
    </message>
    <message>
        <source>After 20 minutes</source>
        <translation>Nach 20 Minuten</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Nach 1 Stunde</translation>
    </message>
    <message>
        <source>After 2 hours</source>
        <translation>Nach 2 Stunden</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Print document at a later time</source>
        <translation>Dokument später drucken</translation>
    </message>
    <message>
        <source>&amp;Print !</source>
        <translation>&amp;Drucken !</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;Html Export</source>
        <translation>&amp;HTML-Export</translation>
    </message>
    <message>
        <source>&amp;Make this the default selection</source>
        <translation>Diese Auswahl als &amp;Standard festlegen</translation>
    </message>
    <message>
        <source>Print to:</source>
        <translation>Drucken auf:</translation>
    </message>
    <message>
        <source>Get Printer Information</source>
        <translation>Druckerinformationen abrufen</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Get Information about the document</source>
        <translation>Informationen zum Dokument abrufen</translation>
    </message>
    <message>
        <source>Set document Title</source>
        <translation>Dokumenttitel festlegen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;GO !</source>
        <translation>&amp;GO !</translation>
    </message>
    <message>
        <source>Print now this document</source>
        <translation>Dieses Dokument jetzt drucken</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>S&amp;päter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel this printout</source>
        <translation>Diesen Ausdruck abbrechen</translation>
    </message>
    <message>
        <source>Email as:</source>
        <translation>Per E-Mail als:</translation>
    </message>
    <message>
        <source>PNG image(s): absolute quality - varying size</source>
        <translation>PNG-Bild(er): beste Qualität - unterschiedliche Größe</translation>
    </message>
    <message>
        <source>JPG image(s): smaller size - loose quality</source>
        <translation>JPG-Bild(er): kleinere Größe - geringere Qualität</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after email</source>
        <translation>Nach dem E-Mail-Versand &amp;weiterbearbeiten</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Speichern als:</translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after save</source>
        <translation>Nach dem Speichern &amp;weiterbearbeiten</translation>
    </message>
    <message>
        <source>Get Printer information</source>
        <translation>Druckerinformationen abrufen</translation>
    </message>
    <message>
        <source>Get list of Printers on server</source>
        <translation>Liste der Drucker auf dem Server abrufen</translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages to:</source>
        <extracomment>%1 is the number of pages.</extracomment>
        <translation>
            <numerusform>%1 Seite drucken auf:</numerusform>
            <numerusform>%1 Seiten drucken auf:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages x %2 copies to:</source>
        <extracomment>%1 is the number of pages, %2 the number of copies (2 or more).</extracomment>
        <translation>
            <numerusform>%1 Seite x %2 Kopien drucken auf:</numerusform>
            <numerusform>%1 Seiten x %2 Kopien drucken auf:</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentrope: %1</source>
        <translation>Zentrope: %1</translation>
    </message>
    <message>
        <source>Zentrope: (no documents)</source>
        <translation>Zentrope: (keine Dokumente)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>E-mail and HTML export</source>
        <translation>E-Mail und HTML-Export</translation>
    </message>
    <message>
        <source>local export</source>
        <translation>lokaler Export</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>Auftragsbelege</translation>
    </message>
    <message>
        <source>remembering addresses</source>
        <translation>Merken von Adressen</translation>
    </message>
    <message>
        <source>Without selecting a specific printer, you can not see the page borders. Continue anyway ?</source>
        <translation>Ohne einen bestimmten Drucker zu wählen, können Sie die Seitenränder nicht sehen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The document does not say which paper it is for, so you can not see the page borders of the printer. Continue anyway ?</source>
        <translation>Das Dokument gibt nicht an, für welches Papier es bestimmt ist, daher können Sie die Seitenränder des Druckers nicht sehen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>English char. only:</source>
        <translation>Nur englische Zeichen:</translation>
    </message>
    <message>
        <source>No selection!</source>
        <translation>Keine Auswahl!</translation>
    </message>
    <message>
        <source>Local Export is not allowed!</source>
        <translation>Lokaler Export ist nicht erlaubt!</translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation>Die Sitzungsnummer konnte nicht abgerufen werden!</translation>
    </message>
    <message>
        <source>Could not initiate Authentication!</source>
        <translation>Die Anmeldung konnte nicht eingeleitet werden!</translation>
    </message>
    <message>
        <source>There is nothing to display about this.</source>
        <translation>Dazu gibt es nichts anzuzeigen.</translation>
    </message>
    <message>
        <source>Printer Information</source>
        <translation>Druckerinformationen</translation>
    </message>
    <message>
        <source>Could not communicate with server.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No printers listed on server.</source>
        <translation>Auf dem Server sind keine Drucker aufgeführt.</translation>
    </message>
    <message>
        <source>Zentrope: Printers on %1</source>
        <translation>Zentrope: Drucker auf %1</translation>
    </message>
    <message>
        <source>Zentrope: Printer details on %1</source>
        <translation>Zentrope: Druckerdetails auf %1</translation>
    </message>
    <message>
        <source>Document Information</source>
        <translation>Dokumentinformationen</translation>
    </message>
    <message>
        <source>Save to Zentrope export file</source>
        <translation>In Zentrope-Exportdatei speichern</translation>
    </message>
    <message>
        <source>Zentrope export files (*.zte)</source>
        <translation>Zentrope-Exportdateien (*.zte)</translation>
    </message>
    <message>
        <source>Save to HTML file</source>
        <translation>In HTML-Datei speichern</translation>
    </message>
    <message>
        <source>HTML file (*htm *html)</source>
        <translation>HTML-Datei (*htm *html)</translation>
    </message>
</context>
<context>
    <name>zentclient::TZoomForm</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>50% of original size</source>
        <translation>50% der Originalgröße</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>25% of original size</source>
        <translation>25% der Originalgröße</translation>
    </message>
    <message>
        <source>F/width</source>
        <translation>F/Breite</translation>
    </message>
    <message>
        <source>Fight in window width</source>
        <translation>An Fensterbreite anpassen</translation>
    </message>
    <message>
        <source>F/height</source>
        <translation>F/Höhe</translation>
    </message>
    <message>
        <source>Fit in window height</source>
        <translation>An Fensterhöhe anpassen</translation>
    </message>
    <message>
        <source>No pages to view!</source>
        <translation>Keine Seiten zum Anzeigen!</translation>
    </message>
    <message>
        <source>Rendering page %1…</source>
        <translation>Seite %1 wird gerendert…</translation>
    </message>
</context>
<context>
    <name>zsyncqt::TDetailsForm</name>
    <message>
        <source>File Details</source>
        <translation>Dateidetails</translation>
    </message>
    <message>
        <source>Remote File</source>
        <translation>Entfernte Datei</translation>
    </message>
    <message>
        <source>Remote Timestamp</source>
        <translation>Zeitstempel entfernt</translation>
    </message>
    <message>
        <source>Local File</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>Local Timestamp</source>
        <translation>Zeitstempel lokal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bytes size</source>
        <translation>Größe in Byte</translation>
    </message>
    <message>
        <source>Ftp server: %1</source>
        <translation>FTP-Server: %1</translation>
    </message>
</context>
<context>
    <name>zsyncqt::TProgressForm</name>
    <message>
        <source>Progress Form</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
