#ifndef BASE_LINUX_X_SERVER_CLIPBOARD_H
#define BASE_LINUX_X_SERVER_CLIPBOARD_H

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace base {

// Speaks the X11 selection protocol on a connection its user opens and pumps: owns CLIPBOARD and
// PRIMARY to serve the console's content (INCR for large data), and reads the content of any
// other application that takes CLIPBOARD. A change it made itself is never read back, which is
// what keeps the console's content from echoing. No thread, timer or socket of its own: the user
// calls processXEvent for every event of the display and onTick about once a second.
class XServerClipboard
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Target name (for example "UTF8_STRING", "text/html") to bytes.
    using Content = std::map<std::string, std::string>;
    using ClipboardChangedCallback = std::function<void(Content&&)>;

    // |clock| is a seam for the time-outs; steady_clock by default.
    explicit XServerClipboard(Clock clock = {});
    ~XServerClipboard();

    XServerClipboard(const XServerClipboard&) = delete;
    XServerClipboard& operator=(const XServerClipboard&) = delete;

    // Without XFIXES the engine stays inert and ignores every later call.
    void init(Display* display, const std::vector<std::string>& targets,
              const ClipboardChangedCallback& callback);

    // Takes PRIMARY and CLIPBOARD and offers |content|; an empty map offers nothing.
    void setClipboard(Content content);

    void processXEvent(XEvent* event);
    void onTick();

    // Largest property written in one piece, and the size of each outgoing INCR piece.
    static constexpr size_t kMaxPropertySize = 262144;
    // Largest format accepted from another application, on every path.
    static constexpr size_t kMaxIncomingSize = 16777216;
    static constexpr std::chrono::seconds kOutgoingTransferTimeout { 30 };
    static constexpr std::chrono::seconds kCaptureTimeout { 10 };

private:
    using Atom = unsigned long;
    using Window = unsigned long;
    using SharedBytes = std::shared_ptr<const std::string>;
    using TimePoint = std::chrono::steady_clock::time_point;

    struct IncrTransfer
    {
        Window requestor;
        Atom property;
        Atom target;
        SharedBytes data;
        size_t offset;
        TimePoint last_activity;
    };

    // One property read, already deleted on the server.
    struct PropertyReply;

    bool isInert() const;
    TimePoint now() const;

    // Serving.
    void onPropertyNotify(const XEvent& event);
    void onSelectionClear(const XEvent& event);
    void onSelectionRequest(const XEvent& event);
    void assertSelectionOwnership(Atom selection);
    void sendTargetsResponse(Window requestor, Atom property);
    void sendTimestampResponse(Window requestor, Atom property);
    bool sendDataResponse(Window requestor, Atom property, Atom target);
    void continueOutgoingTransfer(Window requestor, Atom property);
    void unwatchRequestor(Window requestor);
    void purgeStaleTransfers();

    // Capture.
    void onSetSelectionOwnerNotify(Atom selection, unsigned long timestamp);
    void startCapture(unsigned long timestamp);
    void cancelCapture();
    void resetCaptureState();
    void finishCapture(bool timed_out);
    void replayPendingCapture();
    void onSelectionNotify(const XEvent& event);
    void handleTargetsNotify(const XEvent& event);
    void requestNextTarget();
    void finishCurrentTarget();
    void onIncomingIncrPiece();
    bool readCaptureProperty(PropertyReply* reply, const char* failure_warning);
    Atom captureProperty() const { return capture_properties_[capture_property_index_]; }
    bool captureRunning() const { return last_progress_ != TimePoint(); }
    void markProgress() { last_progress_ = now(); }

    Display* display_ = nullptr;
    Window window_;
    int xfixes_event_base_ = -1;

    Atom clipboard_atom_ = 0;
    Atom incr_atom_ = 0;
    Atom targets_atom_ = 0;
    Atom timestamp_atom_ = 0;
    Atom utf8_string_atom_ = 0;

    Atom capture_properties_[4] = {};
    int capture_property_index_ = 0;
    unsigned long capture_timestamp_ = 0;
    unsigned long pending_owner_change_ = 0;

    std::vector<Atom> target_atoms_;
    std::map<Atom, std::string> target_names_;
    std::map<std::string, Atom> target_atoms_by_name_;

    std::vector<Atom> owned_selections_;
    std::map<std::string, SharedBytes> served_content_;

    std::vector<Atom> capture_queue_;
    Atom capture_target_ = 0;
    Content captured_formats_;
    bool incoming_incr_ = false;
    bool incoming_incr_overflow_ = false;
    std::string incoming_incr_buffer_;

    std::vector<IncrTransfer> outgoing_transfers_;

    TimePoint last_progress_;
    Clock clock_;
    ClipboardChangedCallback callback_;
};

} // namespace base

#endif // BASE_LINUX_X_SERVER_CLIPBOARD_H
