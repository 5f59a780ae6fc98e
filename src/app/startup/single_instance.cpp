#include "app/startup/single_instance.h"

#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "app/command_line/command_line_parameters.h"
#include "app/command_line/command_line_switches.h"
#include "app/startup/instance_folder.h"
#include "controls/support/qt_text.h"
#include "text/strings/file_paths.h"
#include "text/strings/program_info.h"

namespace {

using TClock = std::chrono::steady_clock;

int RemainingMs(TClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// The folder's mode keeps others out; this holds even if it were ever widened.
bool PeerIsThisUser(qintptr descriptor) {
  struct ucred credentials {};
  socklen_t size = sizeof credentials;
  return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::geteuid();
}

// The inverse of the encoding the socket classes give file names.
QString LocalPath(const std::string& path) { return PathToQString(path); }

// One accepted connection: reads frames, answers each, and drops the connection at the
// first bad frame or when a frame takes too long. Lives as a child of its socket.
class TInstanceConnection : public QObject {
  Q_OBJECT

 public:
  TInstanceConnection(QLocalSocket* socket, std::chrono::milliseconds timeout,
                      std::function<void(const TInstanceFrame&)> receive)
      : QObject(socket), socket_(socket), receive_(std::move(receive)) {
    timer_.setSingleShot(true);
    timer_.setInterval(timeout);
    connect(&timer_, &QTimer::timeout, this, [this] { Drop(); });
    connect(socket_, &QLocalSocket::readyRead, this, [this] { Read(); });
    connect(socket_, &QLocalSocket::disconnected, socket_, &QObject::deleteLater);
    timer_.start();
    Read();
  }

 private:
  void Read() {
    reader_.Append(socket_->readAll().toStdString());
    TInstanceFrame frame;
    for (;;) {
      switch (reader_.Next(frame)) {
        case TInstanceFrameReader::TStep::NeedMore: return;
        case TInstanceFrameReader::TStep::Bad: Drop(); return;
        case TInstanceFrameReader::TStep::Frame:
          socket_->write(&kInstanceFrameReply, 1);
          timer_.start();
          if (frame.Ours) receive_(frame);
          break;
      }
    }
  }

  void Drop() {
    timer_.stop();
    socket_->abort();
    socket_->deleteLater();
  }

  QLocalSocket* socket_;
  std::function<void(const TInstanceFrame&)> receive_;
  TInstanceFrameReader reader_;
  QTimer timer_;
};

}  // namespace

TSingleInstance::TSingleInstance(std::string_view app_id) : reduced_id_(ReducedInstanceId(app_id)) {}

TSingleInstance::~TSingleInstance() {
  // Closing the server removes its socket file; the lock goes last, so that the next
  // holder never finds a live socket to remove.
  server_.reset();
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool TSingleInstance::CheckRunning() {
  const TInstanceFolder folder = FindInstanceFolder(reduced_id_);
  if (folder.Path.empty()) {
    error_text_ = "no private folder for the single-instance check (" + folder.Problem + "); running on its own";
    return false;
  }
  socket_path_ = folder.Path + InstanceSocketName(reduced_id_);
  bool held_elsewhere = false;
  if (TakeLock(folder.Path + InstanceLockName(reduced_id_), held_elsewhere)) {
    Listen();
    return false;
  }
  if (!held_elsewhere) return false;
  handed_over_ = HandOver();
  return true;
}

bool TSingleInstance::TakeLock(const std::string& lock_path, bool& held_elsewhere) {
  // Close-on-exec: a program this one starts must not keep the lock after it ends.
  lock_fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_fd_ < 0) {
    error_text_ = lock_path + ": " + std::strerror(errno) + "; running on its own";
    return false;
  }
  int result;
  do result = ::flock(lock_fd_, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) return true;
  held_elsewhere = errno == EWOULDBLOCK;
  if (!held_elsewhere) error_text_ = lock_path + ": " + std::strerror(errno) + "; running on its own";
  ::close(lock_fd_);
  lock_fd_ = -1;
  return false;
}

void TSingleInstance::Listen() {
  // Only the lock holder gets here, so a socket file left now is stale.
  ::unlink(socket_path_.c_str());
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { AcceptConnections(); });
  if (!server_->listen(LocalPath(socket_path_))) {
    error_text_ = socket_path_ + ": " + FromQString(server_->errorString()) + "; later starts cannot hand over";
    server_.reset();
  }
}

bool TSingleInstance::HandOver() {
  // The first instance runs in a working folder of its own.
  const TStringArray parameters = WithAbsolutePaths(ProgramParameters(), WorkingFolder());
  std::string frames;
  int frame_count = 0;
  if (SendActivate && !(SuppressOnBatch && HasBatchSwitch(parameters))) {
    frames += EncodeActivateFrame();
    ++frame_count;
  }
  if (SendParams && !parameters.empty()) {
    const std::string frame = EncodeParametersFrame(parameters);
    if (frame.empty()) {
      error_text_ = "the command line is too long to hand over to the running instance";
      return false;
    }
    frames += frame;
    ++frame_count;
  }
  return frame_count == 0 || Deliver(frames, frame_count);
}

bool TSingleInstance::Deliver(const std::string& frames, int frame_count) {
  QLocalSocket socket;
  const auto connect_deadline = TClock::now() + kConnectRetry;
  for (;;) {
    socket.connectToServer(LocalPath(socket_path_));
    if (socket.waitForConnected(RemainingMs(connect_deadline))) break;
    socket.abort();
    if (TClock::now() >= connect_deadline) {
      error_text_ = "another instance runs but cannot be reached at " + socket_path_;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto reply_deadline = TClock::now() + kReplyWait;
  socket.write(frames.data(), static_cast<qint64>(frames.size()));
  QByteArray replies;
  while (replies.size() < frame_count && socket.state() == QLocalSocket::ConnectedState) {
    const int left = RemainingMs(reply_deadline);
    if (left == 0) break;
    if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(left);
    else socket.waitForReadyRead(left);
    replies += socket.readAll();
  }
  socket.abort();
  if (replies == QByteArray(frame_count, kInstanceFrameReply)) return true;
  error_text_ = "the running instance did not answer in time";
  return false;
}

void TSingleInstance::AcceptConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (!PeerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    new TInstanceConnection(socket, FrameTimeout, [this](const TInstanceFrame& frame) { Receive(frame); });
  }
}

void TSingleInstance::Receive(const TInstanceFrame& frame) {
  // Handled once the socket's own handling has returned, so that a handler that opens a
  // dialog does not hold the sender or run inside the read.
  QTimer::singleShot(0, server_.get(), [this, frame] {
    if (frame.Kind == kActivateFrame) {
      if (OnActivate) OnActivate(*this);
    } else if (OnParams) {
      OnParams(*this, HasBatchSwitch(frame.Parameters), frame.Parameters);
    }
  });
}

#include "single_instance.moc"
