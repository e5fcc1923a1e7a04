// A stand-in "libEGL.so.1" with the OpenGL entry points that eglGetProcAddress hands out: enough of
// EGL and GL for the DMA-BUF importer to make a display, a context and images, and to read an
// image back; every call is logged for the test.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/stub_drm/stub_drm_control.h"

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr unsigned kPackRowLength = 0x0D02;
constexpr unsigned kFramebufferComplete = 0x8CD5;
constexpr unsigned kFramebufferIncomplete = 0x8CD6;

struct Image
{
    int fd = -1;
    int offset = 0;
    int pitch = 0;
};

struct State
{
    std::string extensions =
        "EGL_EXT_image_dma_buf_import EGL_EXT_image_dma_buf_import_modifiers EGL_KHR_no_config_context";
    std::set<std::string> missing;
    int image_failure = 0;
    bool framebuffer_complete = true;
    bool current = false;
    std::map<uintptr_t, Image> images;
    uintptr_t next_image = 1;
    std::map<unsigned, uintptr_t> textures;    // texture, image
    std::map<unsigned, unsigned> framebuffers; // framebuffer, texture
    unsigned next_name = 1;
    unsigned bound_texture = 0;
    unsigned bound_framebuffer = 0;
    int pack_row_length = 0;
    unsigned gl_error = 0;
    std::string calls;
};

State& state()
{
    static State instance;
    return instance;
}

void logCall(const std::string& call)
{
    state().calls.append(call).append("\n");
}

int dummyDisplay;
int dummyContext;
int dummyConfig;

EGLDisplay getPlatformDisplay(EGLenum platform, void* device, const EGLint*)
{
    logCall("eglGetPlatformDisplayEXT");
    return platform == EGL_PLATFORM_GBM_KHR && device ? &dummyDisplay : EGL_NO_DISPLAY;
}

EGLImageKHR createImage(EGLDisplay, EGLContext, EGLenum target, EGLClientBuffer, const EGLint* attributes)
{
    Image image;
    bool modifiers = false;
    for (const EGLint* a = attributes; *a != EGL_NONE; a += 2)
    {
        switch (a[0])
        {
            case EGL_DMA_BUF_PLANE0_FD_EXT: image.fd = a[1]; break;
            case EGL_DMA_BUF_PLANE0_OFFSET_EXT: image.offset = a[1]; break;
            case EGL_DMA_BUF_PLANE0_PITCH_EXT: image.pitch = a[1]; break;
            case EGL_DMA_BUF_PLANE0_MODIFIER_LO_EXT: modifiers = true; break;
            default: break;
        }
    }
    logCall(modifiers ? "eglCreateImageKHR(modifiers)" : "eglCreateImageKHR");
    if (target != EGL_LINUX_DMA_BUF_EXT || !state().current || state().image_failure == 2 ||
        (modifiers && state().image_failure == 1))
    {
        return EGL_NO_IMAGE_KHR;
    }
    const uintptr_t id = state().next_image++;
    state().images[id] = image;
    return reinterpret_cast<EGLImageKHR>(id);
}

EGLBoolean destroyImage(EGLDisplay, EGLImageKHR image)
{
    logCall("eglDestroyImageKHR");
    return state().images.erase(reinterpret_cast<uintptr_t>(image)) ? EGL_TRUE : EGL_FALSE;
}

EGLBoolean queryDmaBufModifiers(EGLDisplay, EGLint, EGLint max, EGLuint64KHR* modifiers, EGLBoolean*,
                                EGLint* count)
{
    static const EGLuint64KHR kModifiers[] = { 0, 0x0100000000000002ULL };
    if (max == 0)
    {
        *count = 2;
        return EGL_TRUE;
    }
    *count = std::min<EGLint>(max, 2);
    std::memcpy(modifiers, kModifiers, static_cast<size_t>(*count) * sizeof(EGLuint64KHR));
    return EGL_TRUE;
}

void genTextures(int count, unsigned* names)
{
    for (int i = 0; i < count; ++i)
    {
        names[i] = state().next_name++;
        state().textures[names[i]] = 0;
    }
}

void bindTexture(unsigned, unsigned texture)
{
    state().bound_texture = texture;
}

void deleteTextures(int count, const unsigned* names)
{
    logCall("glDeleteTextures");
    for (int i = 0; i < count; ++i)
        state().textures.erase(names[i]);
}

void texParameteri(unsigned, unsigned, int) {}

void genFramebuffers(int count, unsigned* names)
{
    for (int i = 0; i < count; ++i)
    {
        names[i] = state().next_name++;
        state().framebuffers[names[i]] = 0;
    }
}

void bindFramebuffer(unsigned, unsigned framebuffer)
{
    state().bound_framebuffer = framebuffer;
}

void deleteFramebuffers(int count, const unsigned* names)
{
    logCall("glDeleteFramebuffers");
    for (int i = 0; i < count; ++i)
        state().framebuffers.erase(names[i]);
}

void framebufferTexture2D(unsigned, unsigned, unsigned, unsigned texture, int)
{
    state().framebuffers[state().bound_framebuffer] = texture;
}

unsigned checkFramebufferStatus(unsigned)
{
    return state().framebuffer_complete ? kFramebufferComplete : kFramebufferIncomplete;
}

void readPixels(int x, int y, int width, int height, unsigned, unsigned, void* pixels)
{
    logCall("glReadPixels(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) +
            "," + std::to_string(height) + ")");
    const unsigned texture = state().framebuffers[state().bound_framebuffer];
    auto image = state().images.find(state().textures[texture]);
    if (image == state().images.end())
    {
        state().gl_error = 0x0502;
        return;
    }
    const int row_pixels = state().pack_row_length ? state().pack_row_length : width;
    for (int row = 0; row < height; ++row)
    {
        const off_t source = image->second.offset + static_cast<off_t>(y + row) * image->second.pitch + x * 4;
        auto* target = static_cast<uint8_t*>(pixels) + static_cast<size_t>(row) * row_pixels * 4;
        if (pread(image->second.fd, target, static_cast<size_t>(width) * 4, source) != width * 4)
            state().gl_error = 0x0502;
    }
}

void pixelStorei(unsigned name, int value)
{
    if (name == kPackRowLength)
        state().pack_row_length = value;
}

unsigned glGetError()
{
    const unsigned error = state().gl_error;
    state().gl_error = 0;
    return error;
}

void imageTargetTexture2D(unsigned, void* image)
{
    state().textures[state().bound_texture] = reinterpret_cast<uintptr_t>(image);
}

} // namespace

STUB_EXPORT void stub_egl_reset()
{
    state() = State();
}

STUB_EXPORT void stub_egl_set_extensions(const char* extensions)
{
    state().extensions = extensions;
}

STUB_EXPORT void stub_egl_set_missing_proc(const char* name)
{
    state().missing.insert(name);
}

STUB_EXPORT void stub_egl_set_image_failure(int mode)
{
    state().image_failure = mode;
}

STUB_EXPORT void stub_egl_set_framebuffer_complete(int complete)
{
    state().framebuffer_complete = complete != 0;
}

STUB_EXPORT int stub_egl_live_objects()
{
    return static_cast<int>(state().images.size() + state().textures.size() + state().framebuffers.size()) +
           (state().current ? 1 : 0);
}

STUB_EXPORT const char* stub_egl_calls()
{
    return state().calls.c_str();
}

STUB_EXPORT EGLint eglGetError()
{
    return EGL_BAD_MATCH;
}

STUB_EXPORT EGLBoolean eglInitialize(EGLDisplay display, EGLint* major, EGLint* minor)
{
    logCall("eglInitialize");
    if (display != &dummyDisplay)
        return EGL_FALSE;
    *major = 1;
    *minor = 5;
    return EGL_TRUE;
}

STUB_EXPORT EGLBoolean eglTerminate(EGLDisplay)
{
    logCall("eglTerminate");
    return EGL_TRUE;
}

STUB_EXPORT EGLBoolean eglBindAPI(EGLenum api)
{
    logCall("eglBindAPI");
    return api == EGL_OPENGL_API ? EGL_TRUE : EGL_FALSE;
}

STUB_EXPORT EGLContext eglCreateContext(EGLDisplay, EGLConfig config, EGLContext, const EGLint*)
{
    logCall(config ? "eglCreateContext(config)" : "eglCreateContext");
    return &dummyContext;
}

STUB_EXPORT EGLBoolean eglDestroyContext(EGLDisplay, EGLContext)
{
    logCall("eglDestroyContext");
    return EGL_TRUE;
}

STUB_EXPORT EGLBoolean eglMakeCurrent(EGLDisplay, EGLSurface, EGLSurface, EGLContext context)
{
    logCall(context ? "eglMakeCurrent" : "eglMakeCurrent(none)");
    state().current = context != EGL_NO_CONTEXT;
    return EGL_TRUE;
}

STUB_EXPORT const char* eglQueryString(EGLDisplay, EGLint name)
{
    return name == EGL_EXTENSIONS ? state().extensions.c_str() : nullptr;
}

STUB_EXPORT EGLBoolean eglChooseConfig(EGLDisplay, const EGLint*, EGLConfig* configs, EGLint size,
                                       EGLint* count)
{
    logCall("eglChooseConfig");
    if (size < 1)
        return EGL_FALSE;
    configs[0] = &dummyConfig;
    *count = 1;
    return EGL_TRUE;
}

STUB_EXPORT __eglMustCastToProperFunctionPointerType eglGetProcAddress(const char* name)
{
    using Function = __eglMustCastToProperFunctionPointerType;
    static const std::map<std::string, Function> kProcs = {
        { "eglGetPlatformDisplayEXT", reinterpret_cast<Function>(getPlatformDisplay) },
        { "eglCreateImageKHR", reinterpret_cast<Function>(createImage) },
        { "eglDestroyImageKHR", reinterpret_cast<Function>(destroyImage) },
        { "eglQueryDmaBufModifiersEXT", reinterpret_cast<Function>(queryDmaBufModifiers) },
        { "glGenTextures", reinterpret_cast<Function>(genTextures) },
        { "glBindTexture", reinterpret_cast<Function>(bindTexture) },
        { "glDeleteTextures", reinterpret_cast<Function>(deleteTextures) },
        { "glTexParameteri", reinterpret_cast<Function>(texParameteri) },
        { "glGenFramebuffers", reinterpret_cast<Function>(genFramebuffers) },
        { "glBindFramebuffer", reinterpret_cast<Function>(bindFramebuffer) },
        { "glDeleteFramebuffers", reinterpret_cast<Function>(deleteFramebuffers) },
        { "glFramebufferTexture2D", reinterpret_cast<Function>(framebufferTexture2D) },
        { "glCheckFramebufferStatus", reinterpret_cast<Function>(checkFramebufferStatus) },
        { "glReadPixels", reinterpret_cast<Function>(readPixels) },
        { "glPixelStorei", reinterpret_cast<Function>(pixelStorei) },
        { "glGetError", reinterpret_cast<Function>(glGetError) },
        { "glEGLImageTargetTexture2DOES", reinterpret_cast<Function>(imageTargetTexture2D) },
    };
    if (state().missing.count(name))
        return nullptr;
    auto it = kProcs.find(name);
    return it == kProcs.end() ? nullptr : it->second;
}
