// The job hand-off: the one door through which a captured print job enters
// the system. The port side calls SubmitFileToNetClient once per job; it
// copies the job's data into the client's working directory as ztp_N.ztp,
// writes the description ztp_N.txt beside it and tells the running client.
//
// Each user's client listens on a Unix socket in that user's runtime
// directory (zcodec/clientipc.h); the hand-off connects to the socket of the
// job's owner, makes sure the listener is that user, and writes the data
// file's name and a line feed.
#pragma once

#include <zcodec/jobchoices.h>
#include <zplatform/fd.h>
#include <zplatform/system.h>

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace encdec {

// A signed 32-bit number that starts as 0.
struct ZINT {
    ZINT();
    ZINT(std::int32_t v) : Value(v) {}
    operator std::int32_t() const { return Value; }
    std::int32_t Value;
};

// A moment in UTC, field by field.
struct ZSystemTime {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t DayOfWeek = 0;   // 0 is Sunday
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Milliseconds = 0;
};
ZSystemTime CurrentSystemTime();   // now, in UTC

// The description of one job; every field is written under its own name.
struct ZTP_JOBDATA {
    ZTP_JOBDATA();   // strings empty, numbers 0, Submited now (UTC)
    std::string DocName;
    std::string UserName;
    std::string Orientation;
    ZINT Papersize;
    ZINT Pages;
    ZINT Copies;   // 0 means 1
    ZINT PaperWidth;
    ZINT PaperLength;
    ZINT PrintQuality;
    ZINT Color;
    ZINT Scale;
    ZINT MediaType;
    ZSystemTime Submited;
};

// Hands one job off. True when both job files were written, whether or not a
// client could be told; then errorText holds a note when it could not. False
// when nothing was handed off; errorText says why (it is left as it was when
// all numbers from 1 to 999 are taken). The source file is never deleted, and
// a failed hand-off leaves no job files behind.
bool SubmitFileToNetClient(const std::string& source, const ZTP_JOBDATA* job, std::string& errorText);
// The same; on success baseName receives the job's base name ("ztp_3").
bool SubmitFileToNetClient(const std::string& source, const ZTP_JOBDATA* job, std::string& errorText,
                           std::string& baseName);
// The user a job belongs to: its files are theirs and their client is told.
using JobOwner = platform::FileOwner;
// The same, for a job printed by owner, a user of this machine. Handing a
// job to another user than the caller needs root's right to give files away
// (the print system's backend has it). What choices record is noted beside
// the job before its description is in place; with nothing to note, a note
// that an earlier job of the number left is removed.
bool SubmitFileToNetClient(const std::string& source, const ZTP_JOBDATA* job, JobOwner owner,
                           std::string& errorText, std::string& baseName, const JobChoices& choices = {});
// Writes the job file pair (and the note of choices) into dir, exactly as the
// hand-off does, and tells nobody: for tools that run a job through a working
// directory of their own.
bool SubmitFileToDirectory(const std::string& source, const ZTP_JOBDATA& job, const std::string& dir,
                           std::string& errorText, std::string& baseName, const JobChoices& choices = {});

// The hand-off writes a job into its owner's own directory of the working
// directory (zcodec/userdirs.h): the working directory itself when it is
// the owner's private one, else "<working directory>/<login name>", which
// root makes for the owner where only root may write. The files are
// written with the owner's rights alone, so nothing another user steers is
// ever written through; a working directory reached through a step another
// user may change is refused.

// The client's notification socket of a user (by default the caller). It
// is "zentrope-client" + $ZENTROPE_IPC in the user's runtime directory
// ($ZENTROPE_RUNTIME_ROOT/UID, by default /run/user/UID), with a lock file
// ".lock" beside it held by the running client; where the user has no such
// directory (theirs, mode 0700), the abstract name ClientIpcName instead.
std::string RuntimeDirectory(uid_t user);
std::string ClientIpcPath(uid_t user);
std::string ClientIpcName();
std::string ClientIpcName(uid_t user);
// A connection to the user's client: only a listener that runs as that user
// counts (-1 with errno ECONNREFUSED when none does). Close-on-exec, the
// caller's.
int ConnectClientIpc();
int ConnectClientIpc(uid_t user);
// The caller's listening socket and the lock that makes it the one client of
// the user. nullopt with errno: EADDRINUSE when a client of the caller's
// already runs; EACCES when another user holds the abstract name (no
// runtime directory), which must not keep the client from running.
struct ClientIpcListener {
    platform::UniqueFd socket;
    platform::UniqueFd lock;
};
std::optional<ClientIpcListener> ListenClientIpc();
// Tells the user's running client of a new job ("ztp_N.ztp"); false, with
// errno, when no client took the line (ECONNREFUSED: none runs).
bool NotifyClient(uid_t user, const std::string& dataFileName);

// Initialisation and finalisation of this unit, counted: only the first
// Initialize and the matching last Finalize act; each returns whether it did.
namespace Kevsupport {
bool Initialize();
bool Finalize();
}  // namespace Kevsupport

}  // namespace encdec
