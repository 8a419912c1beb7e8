#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

// A private CUPS spooler in a temporary folder, with its own configuration, socket and
// spool; nothing of the machine's own printers is touched. The CUPS library keeps its
// server per process, so one folder serves the whole test program: Publish() points
// CUPS_SERVER at it before the first printing call, and Start and Stop reuse it.
class CupsDaemon {
 public:
  CupsDaemon();
  ~CupsDaemon();
  CupsDaemon(const CupsDaemon&) = delete;
  CupsDaemon& operator=(const CupsDaemon&) = delete;

  void Publish() const;
  void Start();
  void Stop();
  bool Running() const { return FPid > 0; }

  // A queue whose device writes each job's PDF to OutputFile(), made the default.
  void AddQueue();
  void RemoveQueue();
  void RejectJobs();
  void AcceptJobs();
  void Pause();
  void Resume();
  std::string OutputFile() const { return FDir + "/out/sheet.pdf"; }
  static constexpr const char* kQueue = "SHEET";

  // Waits until the newest job with this title ends; its state name ("completed",
  // "aborted", ...) or "none" when none ended in time.
  std::string WaitForJob(const std::string& title) const;
  // Every job the spooler has seen, whatever its state.
  int JobCount() const;
  // An attribute of the newest job as IPP writes it ("2", "landscape", ...); empty when
  // there is no job or no such attribute.
  std::string NewestJobAttribute(const std::string& name) const;

 private:
  void WriteConfiguration() const;
  static int Run(const std::vector<std::string>& command);

  std::string FDir;
  pid_t FPid = -1;
};

// The test program's one private spooler; CUPS_SERVER points at it before any printing call.
CupsDaemon& Daemon();

// Registered once by a test program that prints: points its printing at the private
// spooler before the first test, whatever printers the machine has, and stops the spooler
// after the last.
class PrivateSpooler : public ::testing::Environment {
 public:
  void SetUp() override { Daemon().Publish(); }
  void TearDown() override { Daemon().Stop(); }
};
