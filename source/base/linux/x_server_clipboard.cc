#include "base/linux/x_server_clipboard.h"

#include <QString>

#include <algorithm>
#include <mutex>
#include <set>

#include "base/logging/logging.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace base {

namespace {

// The displays whose protocol errors are swallowed: a requestor window that vanishes in the
// middle of a transfer must not end the process.
std::set<Display*> g_ignored_displays;
std::mutex g_ignored_displays_lock;
XErrorHandler g_previous_error_handler = nullptr;
bool g_error_handler_installed = false;

int xErrorHandler(Display* display, XErrorEvent* event)
{
    std::lock_guard lock(g_ignored_displays_lock);
    if (g_ignored_displays.contains(display))
        return 0;
    if (g_previous_error_handler)
        return g_previous_error_handler(display, event);
    return 0;
}

// The X window value that means "no window".
constexpr unsigned long kNoWindow = 2;
// Every property read asks for this many 32-bit units: 16 MiB.
constexpr long kReadLength = XServerClipboard::kMaxIncomingSize / 4;

} // namespace

struct XServerClipboard::PropertyReply
{
    ~PropertyReply()
    {
        if (data)
            XFree(data);
    }

    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long bytes_after = 0;
    unsigned char* data = nullptr;

    size_t byteLength() const
    {
        // Xlib hands format-32 items over as longs.
        const size_t unit = format == 8 ? 1 : (format == 16 ? sizeof(short) : sizeof(long));
        return items * unit;
    }
};

XServerClipboard::XServerClipboard(Clock clock) : window_(kNoWindow), clock_(std::move(clock))
{
    if (!clock_)
        clock_ = [] { return std::chrono::steady_clock::now(); };
}

XServerClipboard::~XServerClipboard()
{
    if (display_)
    {
        std::lock_guard lock(g_ignored_displays_lock);
        g_ignored_displays.erase(display_);
    }
}

bool XServerClipboard::isInert() const
{
    return window_ == kNoWindow;
}

XServerClipboard::TimePoint XServerClipboard::now() const
{
    return clock_();
}

void XServerClipboard::init(Display* display, const std::vector<std::string>& targets,
                            const ClipboardChangedCallback& callback)
{
    display_ = display;
    callback_ = callback;

    int error_base = 0;
    if (!XFixesQueryExtension(display_, &xfixes_event_base_, &error_base))
    {
        LOG(ERROR) << "X server does not support XFixes";
        return;
    }
    // The server answers a client's XFIXES requests only after it has told its version.
    int major = 0;
    int minor = 0;
    XFixesQueryVersion(display_, &major, &minor);

    {
        std::lock_guard lock(g_ignored_displays_lock);
        g_ignored_displays.insert(display_);
        if (!g_error_handler_installed)
        {
            g_previous_error_handler = XSetErrorHandler(&xErrorHandler);
            g_error_handler_installed = true;
        }
    }

    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);

    clipboard_atom_ = XInternAtom(display_, "CLIPBOARD", False);
    incr_atom_ = XInternAtom(display_, "INCR", False);
    targets_atom_ = XInternAtom(display_, "TARGETS", False);
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "SELECTION_STRING_" + std::to_string(i);
        capture_properties_[i] = XInternAtom(display_, name.c_str(), False);
    }
    timestamp_atom_ = XInternAtom(display_, "TIMESTAMP", False);
    utf8_string_atom_ = XInternAtom(display_, "UTF8_STRING", False);

    for (const std::string& target : targets)
    {
        const Atom atom = XInternAtom(display_, target.c_str(), False);
        target_atoms_.push_back(atom);
        target_names_[atom] = target;
        target_atoms_by_name_[target] = atom;
    }

    XFixesSelectSelectionInput(display_, window_, clipboard_atom_, XFixesSetSelectionOwnerNotifyMask);
    XFlush(display_);
}

void XServerClipboard::setClipboard(Content content)
{
    if (isInert())
        return;

    cancelCapture();
    pending_owner_change_ = 0;

    // Running INCR transfers keep the old bytes through their own references.
    served_content_.clear();
    for (auto& [name, bytes] : content)
        served_content_[name] = std::make_shared<const std::string>(std::move(bytes));

    assertSelectionOwnership(XA_PRIMARY);
    assertSelectionOwnership(clipboard_atom_);
}

void XServerClipboard::assertSelectionOwnership(Atom selection)
{
    XSetSelectionOwner(display_, selection, window_, CurrentTime);
    if (XGetSelectionOwner(display_, selection) == window_)
    {
        if (std::find(owned_selections_.begin(), owned_selections_.end(), selection) ==
            owned_selections_.end())
            owned_selections_.push_back(selection);
    }
    else
    {
        LOG(ERROR) << "XSetSelectionOwner failed for selection" << selection;
    }
}

void XServerClipboard::processXEvent(XEvent* event)
{
    if (isInert())
        return;

    switch (event->type)
    {
        case PropertyNotify: onPropertyNotify(*event); break;
        case SelectionClear:
            if (event->xselectionclear.window == window_)
                onSelectionClear(*event);
            break;
        case SelectionRequest:
            if (event->xselectionrequest.owner == window_)
                onSelectionRequest(*event);
            break;
        case SelectionNotify:
            if (event->xselection.requestor == window_)
                onSelectionNotify(*event);
            break;
        default: break;
    }

    if (event->type == xfixes_event_base_ + XFixesSelectionNotify)
    {
        const XFixesSelectionNotifyEvent* notify = reinterpret_cast<const XFixesSelectionNotifyEvent*>(event);
        onSetSelectionOwnerNotify(notify->selection, notify->timestamp);
    }
}

void XServerClipboard::onTick()
{
    if (isInert())
        return;

    if (captureRunning() && now() - last_progress_ >= kCaptureTimeout)
    {
        LOG(WARNING) << "Capture session made no progress for" << kCaptureTimeout.count()
                     << "seconds, finishing with what was captured";
        finishCapture(true);
    }
    purgeStaleTransfers();
    XFlush(display_);
}

void XServerClipboard::onPropertyNotify(const XEvent& event)
{
    const XPropertyEvent& property = event.xproperty;
    if (property.window != window_)
    {
        if (property.state == PropertyDelete)
            continueOutgoingTransfer(property.window, property.atom);
        return;
    }

    if (incoming_incr_ && property.atom == captureProperty() && property.state == PropertyNewValue)
        onIncomingIncrPiece();
}

void XServerClipboard::onSelectionClear(const XEvent& event)
{
    std::erase(owned_selections_, event.xselectionclear.selection);
}

void XServerClipboard::onSelectionRequest(const XEvent& event)
{
    const XSelectionRequestEvent& request = event.xselectionrequest;

    XEvent reply {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // Obsolete requestors name no property: the target stands for it.
    reply.xselection.property = request.property != None ? request.property : request.target;

    const bool owned = std::find(owned_selections_.begin(), owned_selections_.end(), request.selection) !=
                       owned_selections_.end();
    if (!owned)
    {
        reply.xselection.property = None;
    }
    else if (request.target == targets_atom_)
    {
        sendTargetsResponse(request.requestor, reply.xselection.property);
    }
    else if (request.target == timestamp_atom_)
    {
        sendTimestampResponse(request.requestor, reply.xselection.property);
    }
    else if (!sendDataResponse(request.requestor, reply.xselection.property, request.target))
    {
        reply.xselection.property = None;
    }

    XSendEvent(display_, request.requestor, False, 0, &reply);
}

void XServerClipboard::sendTargetsResponse(Window requestor, Atom property)
{
    std::vector<Atom> targets = { timestamp_atom_, targets_atom_ };
    // In the byte order of the names: the content map is sorted so.
    for (const auto& [name, bytes] : served_content_)
    {
        auto atom = target_atoms_by_name_.find(name);
        if (atom != target_atoms_by_name_.end())
            targets.push_back(atom->second);
    }
    if (served_content_.contains("UTF8_STRING") && !served_content_.contains("STRING"))
        targets.push_back(XA_STRING);

    XChangeProperty(display_, requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets.data()), static_cast<int>(targets.size()));
}

void XServerClipboard::sendTimestampResponse(Window requestor, Atom property)
{
    const long time = 0;
    XChangeProperty(display_, requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&time), 1);
}

bool XServerClipboard::sendDataResponse(Window requestor, Atom property, Atom target)
{
    SharedBytes data;
    auto name = target_names_.find(target);
    if (name != target_names_.end())
    {
        auto content = served_content_.find(name->second);
        if (content != served_content_.end())
            data = content->second;
    }

    if (!data && target == XA_STRING)
    {
        // Derived once from the text and kept, so TARGETS lists it from now on.
        auto text = served_content_.find("UTF8_STRING");
        if (text == served_content_.end())
            return false;
        const QString decoded =
            QString::fromUtf8(text->second->data(), static_cast<qsizetype>(text->second->size()));
        const bool latin1 =
            std::all_of(decoded.begin(), decoded.end(), [](QChar c) { return c.unicode() <= 0xff; });
        data = latin1 ? std::make_shared<const std::string>(decoded.toLatin1().toStdString()) : text->second;
        served_content_["STRING"] = data;
    }

    if (!data || data->empty())
        return false;

    if (data->size() <= kMaxPropertySize)
    {
        XChangeProperty(display_, requestor, property, target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data->data()), static_cast<int>(data->size()));
        return true;
    }

    // A request for the same property restarts the transfer.
    std::erase_if(outgoing_transfers_, [&](const IncrTransfer& transfer) {
        return transfer.requestor == requestor && transfer.property == property;
    });
    XSelectInput(display_, requestor, PropertyChangeMask);
    const long length = static_cast<long>(data->size());
    XChangeProperty(display_, requestor, property, incr_atom_, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&length), 1);
    outgoing_transfers_.push_back({ requestor, property, target, data, 0, now() });
    return true;
}

void XServerClipboard::continueOutgoingTransfer(Window requestor, Atom property)
{
    auto transfer =
        std::find_if(outgoing_transfers_.begin(), outgoing_transfers_.end(), [&](const IncrTransfer& t) {
            return t.requestor == requestor && t.property == property;
        });
    if (transfer == outgoing_transfers_.end())
        return;

    transfer->last_activity = now();
    const size_t remaining = transfer->data->size() - transfer->offset;
    if (remaining > 0)
    {
        const size_t piece = std::min(remaining, kMaxPropertySize);
        XChangeProperty(display_, requestor, property, transfer->target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(transfer->data->data() + transfer->offset),
                        static_cast<int>(piece));
        transfer->offset += piece;
        return;
    }

    // A piece of length 0 ends the transfer.
    XChangeProperty(display_, requestor, property, transfer->target, 8, PropModeReplace, nullptr, 0);
    outgoing_transfers_.erase(transfer);
    unwatchRequestor(requestor);
}

void XServerClipboard::unwatchRequestor(Window requestor)
{
    const bool still_used = std::any_of(outgoing_transfers_.begin(), outgoing_transfers_.end(),
                                        [&](const IncrTransfer& t) { return t.requestor == requestor; });
    if (!still_used)
        XSelectInput(display_, requestor, NoEventMask);
}

void XServerClipboard::purgeStaleTransfers()
{
    const TimePoint current = now();
    std::vector<Window> dropped;
    std::erase_if(outgoing_transfers_, [&](const IncrTransfer& transfer) {
        if (current - transfer.last_activity <= kOutgoingTransferTimeout)
            return false;
        LOG(WARNING) << "Dropping stalled outgoing INCR transfer";
        dropped.push_back(transfer.requestor);
        return true;
    });
    for (Window requestor : dropped)
        unwatchRequestor(requestor);
}

void XServerClipboard::onSetSelectionOwnerNotify(Atom selection, unsigned long timestamp)
{
    if (selection != clipboard_atom_)
        return;
    // The engine's own setClipboard: never read back what came from the console.
    if (std::find(owned_selections_.begin(), owned_selections_.end(), clipboard_atom_) !=
        owned_selections_.end())
        return;

    if (!captureRunning())
        startCapture(timestamp);
    else
        pending_owner_change_ = timestamp;
}

void XServerClipboard::startCapture(unsigned long timestamp)
{
    cancelCapture();
    pending_owner_change_ = 0;
    markProgress();
    capture_timestamp_ = timestamp;
    XConvertSelection(display_, clipboard_atom_, targets_atom_, captureProperty(), window_,
                      capture_timestamp_);
}

void XServerClipboard::cancelCapture()
{
    // Replies to the abandoned requests land in a property no longer expected.
    if (captureRunning())
        capture_property_index_ = (capture_property_index_ + 1) % 4;
    resetCaptureState();
}

void XServerClipboard::resetCaptureState()
{
    last_progress_ = TimePoint();
    capture_timestamp_ = 0;
    capture_queue_.clear();
    capture_target_ = 0;
    captured_formats_.clear();
    incoming_incr_ = false;
    incoming_incr_overflow_ = false;
    incoming_incr_buffer_.clear();
}

void XServerClipboard::finishCapture(bool timed_out)
{
    if (!captured_formats_.empty())
    {
        // Also what a selection the engine still owns (PRIMARY, in practice) answers with.
        served_content_.clear();
        for (const auto& [name, bytes] : captured_formats_)
            served_content_[name] = std::make_shared<const std::string>(bytes);
        Content formats = std::move(captured_formats_);
        captured_formats_.clear();
        if (callback_)
            callback_(std::move(formats));
    }
    if (timed_out)
        capture_property_index_ = (capture_property_index_ + 1) % 4;
    resetCaptureState();
    replayPendingCapture();
}

void XServerClipboard::replayPendingCapture()
{
    if (!pending_owner_change_)
        return;
    const unsigned long timestamp = pending_owner_change_;
    pending_owner_change_ = 0;
    onSetSelectionOwnerNotify(clipboard_atom_, timestamp);
}

bool XServerClipboard::readCaptureProperty(PropertyReply* reply, const char* failure_warning)
{
    const int status =
        XGetWindowProperty(display_, window_, captureProperty(), 0, kReadLength, True, AnyPropertyType,
                           &reply->type, &reply->format, &reply->items, &reply->bytes_after, &reply->data);
    if (status != Success)
    {
        // Read as an empty reply.
        LOG(WARNING) << failure_warning;
        reply->type = None;
        reply->format = 0;
        reply->items = 0;
        reply->bytes_after = 0;
        return false;
    }
    return true;
}

void XServerClipboard::onSelectionNotify(const XEvent& event)
{
    const XSelectionEvent& selection = event.xselection;
    if (selection.time != 0 && selection.time != capture_timestamp_)
        return;

    if (selection.target == targets_atom_)
    {
        if (!captureRunning() || capture_target_ != 0)
            return;
        const bool ours = selection.property == captureProperty() ||
                          (selection.property == None && selection.time == capture_timestamp_);
        if (!ours)
            return;
        markProgress();
        handleTargetsNotify(event);
        return;
    }

    if (capture_target_ == 0 || selection.target != capture_target_)
        return;

    if (selection.property == None)
    {
        // The owner refused this target.
        if (selection.time != capture_timestamp_)
            return;
        markProgress();
        finishCurrentTarget();
        return;
    }
    if (selection.property != captureProperty())
        return;

    markProgress();
    PropertyReply reply;
    readCaptureProperty(&reply, "XGetWindowProperty failed for a selection reply");

    if (reply.type == incr_atom_)
    {
        // Deleting the INCR property (the read did) starts the owner's transfer.
        incoming_incr_ = true;
        incoming_incr_overflow_ = false;
        incoming_incr_buffer_.clear();
        if (reply.format == 32 && reply.items >= 1)
        {
            const unsigned long announced = *reinterpret_cast<const unsigned long*>(reply.data);
            if (announced > kMaxIncomingSize)
            {
                // Pieces are still taken off the property, so the owner can finish, and dropped.
                LOG(WARNING) << "Incoming INCR transfer exceeds" << kMaxIncomingSize
                             << "bytes, dropping format";
                incoming_incr_overflow_ = true;
            }
        }
        return;
    }

    if (reply.bytes_after > 0)
    {
        LOG(WARNING) << "Selection reply exceeds" << kMaxIncomingSize << "bytes, dropping format";
        XDeleteProperty(display_, window_, captureProperty());
    }
    else if (reply.type != None && reply.format == 8 && reply.items > 0)
    {
        auto name = target_names_.find(capture_target_);
        if (name != target_names_.end())
            captured_formats_[name->second].assign(reinterpret_cast<const char*>(reply.data), reply.items);
    }
    finishCurrentTarget();
}

void XServerClipboard::handleTargetsNotify(const XEvent& event)
{
    capture_queue_.clear();
    captured_formats_.clear();

    std::vector<Atom> offered;
    if (event.xselection.property != None)
    {
        PropertyReply reply;
        readCaptureProperty(&reply, "XGetWindowProperty failed for a TARGETS reply");
        if (reply.bytes_after > 0)
        {
            LOG(WARNING) << "TARGETS reply exceeds" << kMaxIncomingSize << "bytes, ignoring it";
            XDeleteProperty(display_, window_, captureProperty());
        }
        else if (reply.type == incr_atom_)
        {
            // A target list sent in pieces is not read.
            finishCapture(true);
            return;
        }
        else if (reply.type != None && reply.format == 32 && reply.data)
        {
            const unsigned long* atoms = reinterpret_cast<const unsigned long*>(reply.data);
            offered.assign(atoms, atoms + reply.items);
        }
    }

    const auto is_offered = [&](Atom atom) {
        return std::find(offered.begin(), offered.end(), atom) != offered.end();
    };
    const bool utf8_offered = is_offered(utf8_string_atom_);
    for (Atom target : target_atoms_)
    {
        if (!is_offered(target))
            continue;
        if (target == XA_STRING && utf8_offered)
            continue;
        capture_queue_.push_back(target);
    }

    const auto queued = [&](Atom atom) {
        return std::find(capture_queue_.begin(), capture_queue_.end(), atom) != capture_queue_.end();
    };
    if (!queued(utf8_string_atom_) && !queued(XA_STRING) && target_names_.contains(XA_STRING))
        capture_queue_.push_back(XA_STRING);

    requestNextTarget();
}

void XServerClipboard::requestNextTarget()
{
    if (capture_queue_.empty())
    {
        finishCapture(false);
        return;
    }
    capture_target_ = capture_queue_.front();
    capture_queue_.erase(capture_queue_.begin());
    XConvertSelection(display_, clipboard_atom_, capture_target_, captureProperty(), window_,
                      capture_timestamp_);
}

void XServerClipboard::finishCurrentTarget()
{
    capture_target_ = 0;
    incoming_incr_ = false;
    incoming_incr_overflow_ = false;
    requestNextTarget();
}

void XServerClipboard::onIncomingIncrPiece()
{
    PropertyReply reply;
    readCaptureProperty(&reply, "XGetWindowProperty failed for an INCR chunk");
    if (reply.type == None)
        return;

    if (reply.bytes_after > 0)
    {
        LOG(WARNING) << "INCR chunk exceeds" << kMaxIncomingSize << "bytes, dropping format";
        XDeleteProperty(display_, window_, captureProperty());
        incoming_incr_overflow_ = true;
        incoming_incr_buffer_.clear();
        return;
    }

    if (reply.items == 0)
    {
        markProgress();
        if (!incoming_incr_overflow_)
        {
            auto name = target_names_.find(capture_target_);
            if (name != target_names_.end())
                captured_formats_[name->second] = std::move(incoming_incr_buffer_);
        }
        incoming_incr_ = false;
        incoming_incr_buffer_.clear();
        finishCurrentTarget();
        return;
    }

    if (reply.format != 8 || incoming_incr_overflow_)
        return;

    markProgress();
    if (incoming_incr_buffer_.size() + reply.items > kMaxIncomingSize)
    {
        LOG(WARNING) << "Incoming INCR transfer exceeds" << kMaxIncomingSize << "bytes, dropping format";
        incoming_incr_overflow_ = true;
        incoming_incr_buffer_.clear();
        return;
    }
    incoming_incr_buffer_.append(reinterpret_cast<const char*>(reply.data), reply.items);
}

} // namespace base
