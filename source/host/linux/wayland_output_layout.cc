#include "host/linux/wayland_output_layout.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/logging/logging.h"
#include "host/linux/wayland_dispatch.h"
#include "host/linux/wayland_socket.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace host {

namespace {

constexpr uint32_t kMaxOutputVersion = 4;
constexpr uint32_t kMaxXdgOutputManagerVersion = 3;

struct PendingOutput
{
    wl_output* output = nullptr;
    zxdg_output_v1* xdg_output = nullptr;
    QString name;
    int32_t mode_width = -1;
    int32_t mode_height = -1;
    int32_t logical_x = 0;
    int32_t logical_y = 0;
    int32_t logical_width = -1;
    int32_t logical_height = -1;
};

struct RegistryState
{
    zxdg_output_manager_v1* xdg_output_manager = nullptr;
    std::vector<std::unique_ptr<PendingOutput>> outputs;
};

QString textOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t)
{
}

void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (!(flags & WL_OUTPUT_MODE_CURRENT))
        return;
    auto* pending = static_cast<PendingOutput*>(data);
    pending->mode_width = width;
    pending->mode_height = height;
}

void outputDone(void*, wl_output*) {}

void outputScale(void*, wl_output*, int32_t) {}

void outputName(void* data, wl_output*, const char* name)
{
    static_cast<PendingOutput*>(data)->name = textOf(name);
}

void outputDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = { outputGeometry, outputMode, outputDone,
                                             outputScale,    outputName, outputDescription };

void xdgLogicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y)
{
    auto* pending = static_cast<PendingOutput*>(data);
    pending->logical_x = x;
    pending->logical_y = y;
}

void xdgLogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height)
{
    auto* pending = static_cast<PendingOutput*>(data);
    pending->logical_width = width;
    pending->logical_height = height;
}

void xdgDone(void*, zxdg_output_v1*) {}

// wl_output's own name (version 4) arrives first and wins.
void xdgName(void* data, zxdg_output_v1*, const char* name)
{
    auto* pending = static_cast<PendingOutput*>(data);
    if (pending->name.isEmpty())
        pending->name = textOf(name);
}

void xdgDescription(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener kXdgOutputListener = { xdgLogicalPosition, xdgLogicalSize, xdgDone, xdgName,
                                                     xdgDescription };

void registryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* state = static_cast<RegistryState*>(data);
    if (strcmp(interface, wl_output_interface.name) == 0)
    {
        auto pending = std::make_unique<PendingOutput>();
        pending->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kMaxOutputVersion)));
        if (!pending->output)
            return;
        wl_output_add_listener(pending->output, &kOutputListener, pending.get());
        state->outputs.push_back(std::move(pending));
    }
    else if (strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && !state->xdg_output_manager)
    {
        state->xdg_output_manager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface,
                             std::min(version, kMaxXdgOutputManagerVersion)));
    }
}

// An output that goes away during the call is still reported as it was announced.
void registryGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = { registryGlobal, registryGlobalRemove };

wl_display* connectToSocket(const QString& socket_path)
{
    WaylandSocket::Failure failure;
    wl_display* display = WaylandSocket::connect(socket_path, &failure);
    // A display that libwayland refused is not logged.
    if (!display && failure != WaylandSocket::Failure::DISPLAY)
        LOG(INFO) << "Wayland: unable to connect to socket" << socket_path;
    return display;
}

} // namespace

// static
QList<WaylandOutputLayout::Output> WaylandOutputLayout::query(const QString& socket_path,
                                                              std::chrono::milliseconds timeout)
{
    QList<Output> result;
    const WaylandDispatch::Clock::time_point deadline = WaylandDispatch::Clock::now() + timeout;

    wl_display* display = connectToSocket(socket_path);
    if (!display)
        return result;

    RegistryState state;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &state);

    WaylandDispatch::Result answer = WaylandDispatch::roundtrip(display, deadline);
    if (answer == WaylandDispatch::Result::DONE && state.xdg_output_manager)
    {
        for (const std::unique_ptr<PendingOutput>& pending : state.outputs)
        {
            pending->xdg_output =
                zxdg_output_manager_v1_get_xdg_output(state.xdg_output_manager, pending->output);
            zxdg_output_v1_add_listener(pending->xdg_output, &kXdgOutputListener, pending.get());
        }
        // Delivers the outputs' own events of the binds, then the xdg-output events.
        answer = WaylandDispatch::roundtrip(display, deadline);
    }

    if (answer == WaylandDispatch::Result::TIMED_OUT)
    {
        LOG(WARNING) << "Wayland: no answer from the compositor within" << timeout.count() << "ms at"
                     << socket_path;
    }
    else if (answer == WaylandDispatch::Result::FAILED)
    {
        LOG(WARNING) << "Wayland: connection to" << socket_path << "failed";
    }

    for (const std::unique_ptr<PendingOutput>& pending : state.outputs)
    {
        if (answer == WaylandDispatch::Result::DONE && pending->logical_width >= 0 &&
            pending->logical_height >= 0)
        {
            Output output;
            output.name = pending->name;
            output.modeSize = QSize(pending->mode_width, pending->mode_height);
            output.logicalRect = QRect(pending->logical_x, pending->logical_y, pending->logical_width,
                                       pending->logical_height);
            result.append(output);
        }
        if (pending->xdg_output)
            zxdg_output_v1_destroy(pending->xdg_output);
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(pending->output));
    }
    if (state.xdg_output_manager)
        zxdg_output_manager_v1_destroy(state.xdg_output_manager);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return result;
}

} // namespace host
