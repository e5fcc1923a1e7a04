// A Wayland client for the compositor capture tests: one fullscreen window (with "--window W H" a
// window of that size where the compositor puts it) that shows four coloured quadrants, repaints
// rectangles on request, and reports the input the compositor gives it. Commands on stdin, one a
// line: "fill X Y W H AARRGGBB". Reports on stdout, one a line: "ready W H", "filled", "enter X Y",
// "motion X Y", "button CODE STATE", "discrete AXIS STEPS", "axis AXIS VALUE", "key CODE STATE".

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "xdg-shell-client-protocol.h"

namespace {

constexpr uint32_t kTopLeft = 0xFFFF0000;
constexpr uint32_t kTopRight = 0xFF00FF00;
constexpr uint32_t kBottomLeft = 0xFF0000FF;
constexpr uint32_t kBottomRight = 0xFFFFFFFF;

struct Client
{
    wl_display* display = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* wm_base = nullptr;
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    wl_keyboard* keyboard = nullptr;
    wl_surface* surface = nullptr;
    xdg_surface* shell_surface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    int width = 0;
    int height = 0;
    bool configured = false;
    std::vector<uint32_t> picture;
    int picture_width = 0;
    int picture_height = 0;
};

void report(const char* format, ...) __attribute__((format(printf, 1, 2)));
void report(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    putchar('\n');
    fflush(stdout);
}

// A new buffer for every picture: the compositor may still read the last one.
void show(Client& client, int x, int y, int width, int height)
{
    const int stride = client.width * 4;
    const size_t size = static_cast<size_t>(stride) * static_cast<size_t>(client.height);
    const int fd = memfd_create("telvo-test-client", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0)
        exit(3);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED)
        exit(3);
    memcpy(memory, client.picture.data(), size);
    munmap(memory, size);

    wl_shm_pool* pool = wl_shm_create_pool(client.shm, fd, static_cast<int32_t>(size));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, client.width, client.height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    static const wl_buffer_listener kBufferListener = { [](void*, wl_buffer* released) {
        wl_buffer_destroy(released);
    } };
    wl_buffer_add_listener(buffer, &kBufferListener, nullptr);

    wl_surface_attach(client.surface, buffer, 0, 0);
    wl_surface_damage_buffer(client.surface, x, y, width, height);
    wl_surface_commit(client.surface);
}

void paint(Client& client)
{
    client.picture_width = client.width;
    client.picture_height = client.height;
    client.picture.assign(static_cast<size_t>(client.width) * static_cast<size_t>(client.height), 0);
    for (int y = 0; y < client.height; ++y)
    {
        for (int x = 0; x < client.width; ++x)
        {
            const bool right = x >= client.width / 2;
            const bool bottom = y >= client.height / 2;
            client.picture[static_cast<size_t>(y * client.width + x)] =
                bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
        }
    }
}

void fill(Client& client, int x, int y, int width, int height, uint32_t colour)
{
    for (int row = y; row < y + height && row < client.height; ++row)
    {
        for (int column = x; column < x + width && column < client.width; ++column)
            client.picture[static_cast<size_t>(row * client.width + column)] = colour;
    }
    show(client, x, y, width, height);
}

const wl_pointer_listener kPointerListener = {
    .enter = [](void*, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t x,
                wl_fixed_t y) { report("enter %.0f %.0f", wl_fixed_to_double(x), wl_fixed_to_double(y)); },
    .leave = [](void*, wl_pointer*, uint32_t, wl_surface*) {},
    .motion = [](void*, wl_pointer*, uint32_t, wl_fixed_t x,
                 wl_fixed_t y) { report("motion %.0f %.0f", wl_fixed_to_double(x), wl_fixed_to_double(y)); },
    .button = [](void*, wl_pointer*, uint32_t, uint32_t, uint32_t button,
                 uint32_t state) { report("button %u %u", button, state); },
    .axis = [](void*, wl_pointer*, uint32_t, uint32_t axis,
               wl_fixed_t value) { report("axis %u %.0f", axis, wl_fixed_to_double(value)); },
    .frame = [](void*, wl_pointer*) {},
    .axis_source = [](void*, wl_pointer*, uint32_t) {},
    .axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {},
    .axis_discrete = [](void*, wl_pointer*, uint32_t axis,
                        int32_t steps) { report("discrete %u %d", axis, steps); },
    .axis_value120 = [](void*, wl_pointer*, uint32_t, int32_t) {},
};

const wl_keyboard_listener kKeyboardListener = {
    .keymap = [](void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); },
    .enter = [](void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) { report("focus"); },
    .leave = [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    .key = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t key,
              uint32_t state) { report("key %u %u", key, state); },
    .modifiers = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

const wl_seat_listener kSeatListener = {
    .capabilities =
        [](void* data, wl_seat* seat, uint32_t capabilities) {
            auto* client = static_cast<Client*>(data);
            if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !client->pointer)
            {
                client->pointer = wl_seat_get_pointer(seat);
                wl_pointer_add_listener(client->pointer, &kPointerListener, client);
            }
            if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !client->keyboard)
            {
                client->keyboard = wl_seat_get_keyboard(seat);
                wl_keyboard_add_listener(client->keyboard, &kKeyboardListener, client);
            }
        },
    .name = [](void*, wl_seat*, const char*) {},
};

const xdg_wm_base_listener kWmBaseListener = {
    .ping = [](void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

const xdg_surface_listener kShellSurfaceListener = {
    .configure =
        [](void* data, xdg_surface* surface, uint32_t serial) {
            auto* client = static_cast<Client*>(data);
            xdg_surface_ack_configure(surface, serial);
            client->configured = true;
            // A new size after the first picture: the picture is made anew at that size.
            if (!client->picture.empty() &&
                (client->picture_width != client->width || client->picture_height != client->height))
            {
                paint(*client);
                show(*client, 0, 0, client->width, client->height);
            }
        },
};

const xdg_toplevel_listener kToplevelListener = {
    .configure =
        [](void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
            auto* client = static_cast<Client*>(data);
            if (width > 0 && height > 0)
            {
                client->width = width;
                client->height = height;
            }
        },
    .close = [](void*, xdg_toplevel*) { exit(0); },
    .configure_bounds = [](void*, xdg_toplevel*, int32_t, int32_t) {},
    .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
};

const wl_registry_listener kRegistryListener = {
    .global =
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            auto* client = static_cast<Client*>(data);
            auto bind = [&](const wl_interface* type, uint32_t highest) {
                return wl_registry_bind(registry, name, type, version < highest ? version : highest);
            };
            if (strcmp(interface, wl_compositor_interface.name) == 0)
                client->compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
            else if (strcmp(interface, wl_shm_interface.name) == 0)
                client->shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
            else if (strcmp(interface, xdg_wm_base_interface.name) == 0)
                client->wm_base = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, 1));
            else if (strcmp(interface, wl_seat_interface.name) == 0 && !client->seat)
            {
                client->seat = static_cast<wl_seat*>(bind(&wl_seat_interface, 5));
                wl_seat_add_listener(client->seat, &kSeatListener, client);
            }
        },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

void handleCommand(Client& client, const std::string& line)
{
    int x, y, width, height;
    unsigned int colour;
    if (sscanf(line.c_str(), "fill %d %d %d %d %x", &x, &y, &width, &height, &colour) == 5)
    {
        fill(client, x, y, width, height, colour);
        wl_display_flush(client.display);
        report("filled");
    }
}

} // namespace

int main(int argc, char** argv)
{
    Client client;
    const bool windowed = argc == 4 && strcmp(argv[1], "--window") == 0;
    if (windowed)
    {
        client.width = atoi(argv[2]);
        client.height = atoi(argv[3]);
    }
    client.display = wl_display_connect(nullptr);
    if (!client.display)
    {
        fprintf(stderr, "cannot connect to the compositor\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(client.display);
    wl_registry_add_listener(registry, &kRegistryListener, &client);
    wl_display_roundtrip(client.display);
    if (!client.compositor || !client.shm || !client.wm_base)
    {
        fprintf(stderr, "the compositor lacks wl_compositor, wl_shm or xdg_wm_base\n");
        return 1;
    }
    xdg_wm_base_add_listener(client.wm_base, &kWmBaseListener, nullptr);

    client.surface = wl_compositor_create_surface(client.compositor);
    client.shell_surface = xdg_wm_base_get_xdg_surface(client.wm_base, client.surface);
    xdg_surface_add_listener(client.shell_surface, &kShellSurfaceListener, &client);
    client.toplevel = xdg_surface_get_toplevel(client.shell_surface);
    xdg_toplevel_add_listener(client.toplevel, &kToplevelListener, &client);
    xdg_toplevel_set_title(client.toplevel, "telvo pattern");
    if (!windowed)
        xdg_toplevel_set_fullscreen(client.toplevel, nullptr);
    wl_surface_commit(client.surface);
    while (!client.configured)
    {
        if (wl_display_dispatch(client.display) < 0)
            return 2;
    }
    if (client.width <= 0 || client.height <= 0)
    {
        client.width = 640;
        client.height = 480;
    }
    paint(client);
    show(client, 0, 0, client.width, client.height);
    wl_display_roundtrip(client.display);
    report("ready %d %d", client.width, client.height);

    std::string pending;
    while (true)
    {
        wl_display_flush(client.display);
        pollfd fds[2] = { { wl_display_get_fd(client.display), POLLIN, 0 }, { STDIN_FILENO, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0)
            return 2;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR))
        {
            if (wl_display_dispatch(client.display) < 0)
                return 2;
        }
        if (fds[1].revents & (POLLIN | POLLHUP))
        {
            char bytes[256];
            const ssize_t got = read(STDIN_FILENO, bytes, sizeof(bytes));
            if (got <= 0)
                return 0;
            pending.append(bytes, static_cast<size_t>(got));
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos)
            {
                handleCommand(client, pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }
}
