/*
 * Runs a cupsd of its own out of a temporary folder and drives it with the CUPS command-line tools
 * and library. The constructor lays out the folder and its configuration, Publish sets the
 * environment that both the library and the forked tools read, and Start brings the daemon up.
 * Queue changes and job queries need both of these done first. FPid tells whether there is a child
 * to stop, while FDir lasts as long as the object, so the daemon can be stopped and started again
 * on the same files.
 */
#include "CupsDaemon.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Only a successful connect proves that a daemon is listening; the socket's file may exist without
// one.
bool SocketAnswers(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return answers;
}

// The cupsFilter2 line takes PDF in and declares PDF out through gziptoany, so a job reaches the
// device as the PDF that was sent, not rendered. Sizes are in points, 595 by 842 for A4, and the
// imageable areas cover the whole page, so the printer has no margins.
const char* const kPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPDF.PPD"
*Manufacturer: "Test"
*Product: "(Test PDF File Printer)"
*ModelName: "Test PDF File Printer"
*ShortNickName: "Test PDF File Printer"
*NickName: "Test PDF File Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/US Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)PPD";

}  // namespace

CupsDaemon::CupsDaemon() {
  char pattern[] = "/tmp/vcups-XXXXXX";
  // mkdtemp writes the final name over the X's, so the pattern must be a writable array. It makes
  // the folder for its owner alone, which is why the mode is widened below.
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  FDir = pattern;
  // cupsd runs its filters as user lp.
  chmod(FDir.c_str(), 0755);
  for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "ssl", "log", "out", "home"})
    std::filesystem::create_directories(FDir + "/" + sub);
  // Set by chmod because the umask would narrow a mode given at creation.
  chmod((FDir + "/out").c_str(), 0777);
  WriteConfiguration();
}

CupsDaemon::~CupsDaemon() {
  // The daemon has to be gone before its folder is, or it could still write there. The error code
  // keeps remove_all from throwing out of the destructor.
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(FDir, ignored);
}

void CupsDaemon::WriteConfiguration() const {
  // PreserveJobHistory and MaxJobs 0 keep ended jobs listed, which WaitForJob, JobCount and
  // NewestJobAttribute rely on. The empty private values let titles and attributes be read by any
  // user.
  WriteFile(FDir + "/conf/cupsd.conf",
            "LogLevel warn\nMaxLogSize 0\nListen " + FDir + "/cups.sock\n" +
                "Browsing No\nBrowseLocalProtocols none\nDefaultShared No\nWebInterface No\n"
                "HostNameLookups Off\nDefaultAuthType None\nPreserveJobHistory Yes\n"
                "PreserveJobFiles No\nMaxJobs 0\nDirtyCleanInterval 0\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
                "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  // FileDevice Yes permits the file: device that AddQueue sets up. What the daemon writes goes
  // under FDir; its programs and data come from the installed CUPS.
  WriteFile(FDir + "/conf/cups-files.conf",
            "ServerRoot " + FDir + "/conf\nRequestRoot " + FDir + "/spool\nTempDir " + FDir +
                "/spool/tmp\nCacheDir " + FDir + "/cache\nStateDir " + FDir + "/state\nServerKeychain " +
                FDir + "/ssl\nDataDir /usr/share/cups\n" +
                "ServerBin /usr/lib/cups\nDocumentRoot /usr/share/cups/doc-root\nErrorLog " + FDir +
                "/log/error_log\nAccessLog " + FDir + "/log/access_log\nPageLog " + FDir +
                "/log/page_log\nPrintcap " + FDir +
                "/printcap\nFileDevice Yes\nCreateSelfSignedCerts no\nPeerCred on\nSystemGroup root\n");
  WriteFile(FDir + "/sheet.ppd", kPpd);
}

void CupsDaemon::Publish() const {
  setenv("CUPS_SERVER", (FDir + "/cups.sock").c_str(), 1);
  setenv("CUPS_SERVERROOT", (FDir + "/conf").c_str(), 1);
  setenv("HOME", (FDir + "/home").c_str(), 1);
  // Either variable would take precedence over the default queue that AddQueue sets.
  unsetenv("PRINTER");
  unsetenv("LPDEST");
}

void CupsDaemon::Start() {
  if (Running()) return;
  // Built before the fork, so that the child has nothing to allocate before it becomes cupsd.
  const std::string conf = FDir + "/conf/cupsd.conf", files = FDir + "/conf/cups-files.conf";
  FPid = fork();
  if (FPid == 0) {
    // Has the daemon terminated if the test program dies without calling Stop. The -f below keeps
    // cupsd in the foreground, so FPid is the daemon itself.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
    // _exit skips the exit handlers; a plain exit in the child would destroy the static daemon
    // object and with it the parent's folder.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  // The socket answers only once cupsd is ready. On a timeout FPid stays set, so Stop still ends
  // the child.
  while (!SocketAnswers(FDir + "/cups.sock")) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("cupsd did not start");
    std::this_thread::sleep_for(10ms);
  }
}

void CupsDaemon::Stop() {
  if (!Running()) return;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  int status = 0;
  // Asks again every 100 ms with SIGTERM and turns to SIGKILL after ten seconds. A daemon that has
  // already ended is reaped by the first waitpid and gets no signal.
  while (waitpid(FPid, &status, WNOHANG) == 0) {
    kill(FPid, std::chrono::steady_clock::now() > deadline ? SIGKILL : SIGTERM);
    std::this_thread::sleep_for(100ms);
  }
  FPid = -1;
  unlink((FDir + "/cups.sock").c_str());
}

// Runs a tool found through PATH and waits for it. Returns its exit code, 127 if it could not be
// run, or -1 if a signal ended it. Only the child's stderr is silenced.
int CupsDaemon::Run(const std::vector<std::string>& command) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (!freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CupsDaemon::AddQueue() {
  // An older job's PDF must not pass for the new one.
  std::filesystem::remove(OutputFile());
  // The place of -E matters: after -p it enables the queue and lets it accept jobs, before it
  // lpadmin would ask for encryption.
  if (Run({"lpadmin", "-p", kQueue, "-E", "-v", "file://" + OutputFile(), "-P", FDir + "/sheet.ppd"}) != 0 ||
      Run({"lpadmin", "-d", kQueue}) != 0)
    throw std::runtime_error("lpadmin failed");
}

// The exit code is dropped, so removing a queue that does not exist raises nothing.
void CupsDaemon::RemoveQueue() { Run({"lpadmin", "-x", kQueue}); }

void CupsDaemon::RejectJobs() { Run({"cupsreject", kQueue}); }

void CupsDaemon::AcceptJobs() { Run({"cupsaccept", kQueue}); }

// Unlike after RejectJobs, new jobs are still taken; they wait in the queue until Resume.
void CupsDaemon::Pause() { Run({"cupsdisable", kQueue}); }

void CupsDaemon::Resume() { Run({"cupsenable", kQueue}); }

std::string CupsDaemon::WaitForJob(const std::string& title) const {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::string state;
    int newest = -1;
    for (int i = 0; i < count; ++i) {
      // Of several jobs with one title the highest id decides, in whatever order they are listed.
      // If job 7 is completed and job 9 still prints, 9 clears the state and the wait goes on.
      if (title != jobs[i].title || jobs[i].id < newest) continue;
      newest = jobs[i].id;
      switch (jobs[i].state) {
        case IPP_JSTATE_COMPLETED:
          state = "completed";
          break;
        case IPP_JSTATE_ABORTED:
          state = "aborted";
          break;
        case IPP_JSTATE_CANCELED:
          state = "canceled";
          break;
        case IPP_JSTATE_STOPPED:
          state = "stopped";
          break;
        // Pending, held and running jobs have not ended, so the empty state leads to another
        // round.
        default:
          state.clear();
          break;
      }
    }
    cupsFreeJobs(count, jobs);
    if (!state.empty()) return state;
    std::this_thread::sleep_for(50ms);
  }
  return "none";
}

// A failed query gives the library's -1, not 0.
int CupsDaemon::JobCount() const {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  cupsFreeJobs(count, jobs);
  return count;
}

// Takes two requests: the job list gives the highest id, then Get-Job-Attributes is sent for that
// job.
std::string CupsDaemon::NewestJobAttribute(const std::string& name) const {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  int newest = -1;
  for (int i = 0; i < count; ++i) newest = std::max(newest, jobs[i].id);
  cupsFreeJobs(count, jobs);
  if (newest < 0) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(newest);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  // cupsDoRequest frees the request itself, so only the response is deleted below.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ipp_attribute_t* attribute = response ? ippFindAttribute(response, name.c_str(), IPP_TAG_ZERO) : nullptr;
  std::string value;
  if (attribute) {
    char text[256];
    // A value longer than 255 characters is cut to fit the buffer.
    ippAttributeString(attribute, text, sizeof text);
    value = text;
  }
  ippDelete(response);
  return value;
}

// Built on the first call and destroyed at normal program exit, which stops the daemon and removes
// its folder.
CupsDaemon& Daemon() {
  static CupsDaemon daemon;
  return daemon;
}
