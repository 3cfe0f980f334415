<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Archive</name>
    <message>
        <source>&quot;%1&quot; was saved to an export file, not sent to a print server: no server knows its status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to an export file on %2, not sent to a print server: no server knows its status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2, not sent to a print server: no server knows its status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2 on %3, not sent to a print server: no server knows its status.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthDialogue</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many failed attempts!
You can no longer access this printer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailExport</name>
    <message>
        <source>xdg-email, which hands them to it, could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-email found no mail program (it returned 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mail program did not start (xdg-email returned 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-email returned %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program took the pages: %1.</source>
        <extracomment>%1 says why, as &quot;xdg-email found no mail program (it returned 3)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 from that folder yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 to %3 from that folder yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is open on your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page images could not be saved into your documents folder either; the job stays in the queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlPage</name>
    <message>
        <source>Cannot open the page template %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page template %1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the page template %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>mktemp() failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dencryption failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start dencryption process!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open TXT file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read from temp file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update TXT file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open GZ file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update GZ file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decompression failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobFiles</name>
    <message>
        <source>it is not archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, pipe or device): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not read as a job&apos;s description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not taken in as a job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its job is not queued</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 pending requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pending request(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobNews</name>
    <message>
        <source>Job delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job not delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; delivered to %2, job id %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; saved to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Next attempt at %4.</source>
        <extracomment>%3 is why, as &quot;the server did not answer&quot;; %4 a clock time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Held until you choose Send now.</source>
        <extracomment>%3 is why, as &quot;the server refused the job: ...&quot;; &quot;Send now&quot; is the File menu&apos;s command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for you to choose its printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the job could not be prepared for sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the job&apos;s settings could not be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not take the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delivery was not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the job: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the job: error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its transmission could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent To Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown status (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered 0, not a job&apos;s status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalExport</name>
    <message>
        <source>Could not open file for writing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open TXT file for reading!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open DATA file for reading!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write header!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write TXT info!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write DATA info!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start encryption process!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need specify a filename first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open HTML file for write!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result error. Maybe Job Id does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer does not exist or server does not respond!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Local Export]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer@server[:port]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect printer address syntax.
Example: laser@printserver.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer does not exist or does not respond!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not parse printer data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registry operations failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registry save operations failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must login as Administrator in order to be able to save your answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetTempPath() failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72 dpi (smallest result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 (perfect view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document pages in separate HTML files, with navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document pages inside a frame, with frame navigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All document pages into one HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. working directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base save directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User save directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postscript processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/S processor color params.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/S processor b/w params.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/S proc. email color params.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/S proc. email b/w params.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email attachments resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html export resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html export disposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client delay (milliseconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Exit] enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Email/Html Export] enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Preview] enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Later] enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wants Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Tools] enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow local export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only Printer address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save last Request Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Request Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart your computer for some changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: unsafe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: local link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: outside the local root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: path too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password sent without encryption: the server refused TLS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused TLS; with RequireEncryption=1 the password is not sent without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>Cannot open %1: no program to show it was found on this computer (xdg-open with a web browser or file manager is needed).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter, 8 1/2 x 11&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Small, 8 1/2 x11&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabloid, 11x17&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger, 17x11&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal, 8 1/2 x14&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement, 5 1/2 x8 1/2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executive, 7 1/4 x10 1/2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3, 297x420mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4, 210x297mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 small, 210x297mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A5, 148x210mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4, 250x354mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B5, 182x257mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio, 8 1/2 x13&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarto, 215x275mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10x14&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11x17&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note, 8 1/2 x11&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#9 Envelope, 3 7/8 x8 7/8&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#10 Envelope, 4 1/8 x9 1/2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#11 Envelope, 4 1/2 x10 3/8&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#12 Envelope, 4 3/4 x11&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#14 Envelope, 5x11 1/2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Sheet, 17x22&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Sheet, 22x34&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Sheet, 34x44&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DL Envelope, 110x220mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C5 Envelope, 162x229mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C3 Envelope,  324x458mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C4 Envelope,  229x324mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C6 Envelope,  114x162-millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C65 Envelope, 114x229mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4 Envelope,  250x353mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B5 Envelope,  176x250mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B6 Envelope,  176x125mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy Envelope, 110x230mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monarch Envelope, 3 7/8 x 7 1/2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 3/4 Envelope, 3 5/8 x6 1/2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Std Fanfold, 14 7/8 x11&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Std Fanfold, 8 1/2 x12&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Legal Fanfold, 8 1/2 x13&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&quot;%1&quot; must be a directory&apos;s full path, beginning with /, not &quot;%2&quot;. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from 0 to 9999, not &quot;%2&quot;. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of the entries of its list, not &quot;%2&quot;. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not &quot;%3&quot;. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterCheck</name>
    <message>
        <source>Printer is not available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested job pages exceed printer&apos;s maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested paper size (%1) does not match printer&apos;s (%2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer does not support colour! Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent no description of printer %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server - Client version number mismatch!<byte value="xd"/>
Please get newer version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterInstall</name>
    <message>
        <source>Only the Administrator can run this option!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrope driver not in system!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>warning: [%1] %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info: [%1] %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: [%1] %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question: [%1] %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no terminal: answered No)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PostScript processor needed more than the %1 MiB of memory one rendering may use (PSMemoryLimit) and was stopped: only the pages it finished are there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PostScript processor worked for more than the %1 seconds of processor time one rendering may use (PSTimeLimit) and was stopped: only the pages it finished are there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>no answer from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered: error %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered: %2 (error %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not get user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your login name is unknown: print jobs cannot reach you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your job directory in %1 is made when you first print to Zentrope (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print jobs cannot reach you: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your save directory in %1 is made when you first print to Zentrope; until then nothing is archived (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing is archived: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellServices</name>
    <message>
        <source>Zentrope export files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Port [%1] not found. Need to install it!<byte value="xd"/>
Continue application loading ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchedOff</name>
    <message>
        <source>Switched off by an administrator (setting %1 in %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (settings %2 in %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (setting %2 in %3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetDevice</name>
    <message>
        <source>the document does not say which paper it is for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent a description of printer %2 that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer prints on %1, the document is on %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>RequireEncryption in [Ftp] must be 0 or 1, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to write %1: a directory on its way is a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy for %1 failed. Error %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open registry RunOnce key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update registry RunOnce key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add registry RunOnce subkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more handles could be generated at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request has timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL scheme could not be recognized, or is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server name could not be resolved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was canceled, usually because the handle on which the request was operating was closed before the operation completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempt to connect to the server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection with the server has been terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server not specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data to match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving list of files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current dir.=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listing of %1 is larger than %2 bytes; the update stops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To be updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetTempPath() failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Synchronizing %n files, %1 bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>GetTempFileName() failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreateFile(TEMP) failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Got %n files, %1 bytes.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Got %1 bytes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: more than the %1 bytes announced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server sent more than the %2 bytes it announced. Nothing of it was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: more than %1 bytes, no size announced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server announced no size and sent more than %2 bytes. Nothing of it was kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadProgress</name>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB, %4 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zentctl</name>
    <message>
        <source>&apos;archive list&apos; takes only --sort COLUMN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;archive list&apos;: no column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no archived job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every job number of %1 is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be put back into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;archive&apos; needs list, resubmit or delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;archive %1&apos; needs the base names of jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the working directory %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;archive&apos;: unknown action %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a whole number, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--disposition&apos; is 0, 1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unknown option %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;export-html&apos; needs a PostScript file and a target file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --pages N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: --type needs a number from 0 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: transport type &apos;%2&apos; is not a number from 0 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --type N, an input file and an output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot pack %1 into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot unpack %1 into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a whole number, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;print&apos; needs a file and an address (printer@server[:port])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 No (answer it with --yes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it answered %1 instead of the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 names authentication methods without their charges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 offers %2: choose one with --auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 does not offer &apos;%2&apos; (it offers %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charge: %1 %2 + tax %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 asks for an interactive authentication step (method %2); send this job from the client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 refused the authentication (method %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot take %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the job back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start the transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delivered %1 to %2@%3 (session %4, %5 bytes packed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 present, on no port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer %1 present, on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;printer&apos; needs install, remove, remove-port or status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print system (CUPS) does not answer; is cupsd running?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;queue&apos;: unknown argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;queue&apos;: --dir needs a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set; give --dir DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no job directory of yours in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the working directory %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: &apos;%1&apos; is not a key path (names separated by single backslashes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1 in %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value &quot;%1&quot; in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a dword (decimal or 0x hex, at most 0xffffffff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: no action given (get, set, delete or list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: unknown action &apos;%1&apos; (get, set, delete or list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg %1 takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: --dword only applies to set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: names and values must be one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reg: unknown hive &apos;%1&apos; (HKLM, HKCU, machine or user)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;render&apos; needs one PostScript file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;render&apos; needs --out PREFIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; does not apply to bmp: the preview renders at 120 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--format&apos; is bmp, png or jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the processor produced %1 of %n pages</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transport: &quot;%1&quot; is not 0 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--session: &quot;%1&quot; is not a 32-bit number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--delay: &quot;%1&quot; is not a number of milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;send&apos; needs COMMAND, DATA and ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only an administrator can change the machine settings: it takes write access to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped unreadable setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the working or user save directory cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;settings&apos; takes nothing, &apos;complete&apos; or &apos;default&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;spool&apos; needs migrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spool migrate gives jobs to their users: only root can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the working directory %1 is not root&apos;s alone: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;status&apos; needs PRINTER@SERVER[:PORT] and JOBID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;submit&apos; takes one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;submit&apos; needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all job numbers from 1 to %1 are taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot submit %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;update&apos; takes only --ini FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(complete: every machine setting missing gets its default; default: the Preferences&apos; Default then Save)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(N 0-5: transport type)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the virtual printer &quot;Zentrope&quot; in CUPS; install and remove need an administrator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(what has become of a job sent earlier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the archive of delivered jobs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(page k goes to PREFIXk.ext)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(as root: moves jobs of the earlier shared layout into their users&apos; own directories)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the job list: Send column, ten columns, status)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(synchronise the program&apos;s files with the FTP server of ftp.ini beside zentctl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(in DATA, \x04 or the byte 0x04 separates fields)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIVE is HKLM (machine) or HKCU (user).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: zentctl %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PostScript processor: PSProcessor in HKLM\%1 names no file (set it with: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::ReceiptPage</name>
    <message>
        <source>Job Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TAboutForm</name>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints from any application to remote print servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TAddressForm</name>
    <message>
        <source>Request Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to previous selection (upper)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to next selection (down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this entry up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TArchiForm</name>
    <message>
        <source>Zentrope Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gathering information. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resubmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to select at least one item first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since there is no target device defined yet, you can not see the paper borders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper borders of %1 can not be shown: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to select exactly one item first!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Postscript processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Postscript Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a program that can be run. Choose the processor itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TForm1</name>
    <message>
        <source>Zentrope Control Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another user holds the notification name %1: new jobs are found by the scans only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application already running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetProp FAILURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.S. not supported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no job directory in %1 yet: it is made when you first print to Zentrope.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no print system to install the printer in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get job status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Newer Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Port Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Port Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is held: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waits: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; for good? Its files are removed; it is neither sent nor archived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system tray on this desktop: the client runs in this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::THTMLPage</name>
    <message>
        <source>The printer tool %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::THelpForm</name>
    <message>
        <source>Zentrope Client - Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TPrefForm</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an administrator can change these settings: saving them takes write access to %1. You can look at them here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Working directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Base save directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TPreviewAvi</name>
    <message>
        <source>Generating preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TSelAuth</name>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how to authenticate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price/Page ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum charge ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TStatusForm</name>
    <message>
        <source>Job Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job printer@server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communicating. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TUserForm</name>
    <message>
        <source>After 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print document at a later time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Html Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make this the default selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Printer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Information about the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set document Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;GO !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print now this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel this printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image(s): absolute quality - varying size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG image(s): smaller size - loose quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Printer information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get list of Printers on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages to:</source>
        <extracomment>%1 is the number of pages.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages x %2 copies to:</source>
        <extracomment>%1 is the number of pages, %2 the number of copies (2 or more).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Zentrope: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrope: (no documents)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail and HTML export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remembering addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without selecting a specific printer, you can not see the page borders. Continue anyway ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document does not say which paper it is for, so you can not see the page borders of the printer. Continue anyway ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English char. only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Export is not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not initiate Authentication!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to display about this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not communicate with server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printers listed on server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrope: Printers on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrope: Printer details on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Zentrope export file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrope export files (*.zte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file (*htm *html)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentclient::TZoomForm</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% of original size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25% of original size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F/width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight in window width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F/height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit in window height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pages to view!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering page %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zsyncqt::TDetailsForm</name>
    <message>
        <source>File Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ftp server: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zsyncqt::TProgressForm</name>
    <message>
        <source>Progress Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
