#pragma once
// The single-instance guard: while the program runs with the single-instance setting on,
// a second start hands its command line to the first instance, which comes to the front,
// and ends.
//
// The first instance holds an exclusive flock() on <ID>.lock for its whole life, and only
// the holder removes a stale <ID>.sock (left by an instance that was killed) and listens
// there; both live in the instance folder (see instance_folder.h), never in the abstract
// socket namespace, which any user could reach. The kernel releases the lock when the
// holder dies, so the next start takes over. A second start connects (retrying for
// kConnectRetry while the holder may still be starting), sends the frames of
// instance_frame.h and waits kReplyWait for their answers.
#include <QLocalServer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/startup/instance_frame.h"
#include "text/text_types.h"

class TSingleInstance {
 public:
  static constexpr std::chrono::milliseconds kConnectRetry{2000};
  static constexpr std::chrono::milliseconds kReplyWait{5000};

  explicit TSingleInstance(std::string_view app_id);
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // A second start with a batch switch on its command line asks for no activation.
  bool SuppressOnBatch = true;
  bool SendActivate = false;
  bool SendParams = true;
  // A connection that leaves a frame unfinished (or sends none) this long is dropped.
  std::chrono::milliseconds FrameTimeout{5000};

  // Raised in the first instance, on the GUI thread, after the frame was answered.
  std::function<void(TSingleInstance& sender)> OnActivate;
  // batch: a parameter is one of the batch switches.
  std::function<void(TSingleInstance& sender, bool batch, const TStringArray& parameters)> OnParams;

  // True when another instance holds the lock: this one has then handed over its command
  // line (see HandedOver) and should end. False for the first instance, which now
  // listens, and when no check was possible (ErrorText says why; the program then runs
  // on its own).
  bool CheckRunning();
  // In a second start: every frame was sent and answered.
  bool HandedOver() const { return handed_over_; }
  // One line for standard error when something went wrong; empty otherwise.
  const std::string& ErrorText() const { return error_text_; }
  // The socket the first instance listens on; empty before the check or without a folder.
  const std::string& SocketPath() const { return socket_path_; }

 private:
  bool TakeLock(const std::string& lock_path, bool& held_elsewhere);
  void Listen();
  bool HandOver();
  bool Deliver(const std::string& frames, int frame_count);
  void AcceptConnections();
  void Receive(const TInstanceFrame& frame);

  std::string reduced_id_;
  std::string socket_path_;
  int lock_fd_ = -1;
  std::unique_ptr<QLocalServer> server_;
  bool handed_over_ = false;
  std::string error_text_;
};
