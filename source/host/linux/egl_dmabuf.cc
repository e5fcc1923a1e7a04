#include "host/linux/egl_dmabuf.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <xf86drm.h>

#include <cstring>
#include <vector>

#include "base/logging/logging.h"

struct gbm_device;

namespace host {

namespace {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;

constexpr GLenum kGlTexture2d = 0x0DE1;
constexpr GLenum kGlTextureMinFilter = 0x2801;
constexpr GLenum kGlTextureMagFilter = 0x2800;
constexpr GLint kGlNearest = 0x2600;
constexpr GLenum kGlFramebuffer = 0x8D40;
constexpr GLenum kGlColorAttachment0 = 0x8CE0;
constexpr GLenum kGlFramebufferComplete = 0x8CD5;
constexpr GLenum kGlPackAlignment = 0x0D05;
constexpr GLenum kGlPackRowLength = 0x0D02;
constexpr GLenum kGlBgra = 0x80E1;
constexpr GLenum kGlUnsignedByte = 0x1401;

constexpr int kMaxPlanes = 4;
constexpr int kMaxDevices = 16;
constexpr int kRenderNodeBit = 1 << DRM_NODE_RENDER;

// Descriptor, offset and pitch of each plane, then the low and high halves of its modifier.
constexpr EGLint kPlaneAttributes[kMaxPlanes][3] = {
    { EGL_DMA_BUF_PLANE0_FD_EXT, EGL_DMA_BUF_PLANE0_OFFSET_EXT, EGL_DMA_BUF_PLANE0_PITCH_EXT },
    { EGL_DMA_BUF_PLANE1_FD_EXT, EGL_DMA_BUF_PLANE1_OFFSET_EXT, EGL_DMA_BUF_PLANE1_PITCH_EXT },
    { EGL_DMA_BUF_PLANE2_FD_EXT, EGL_DMA_BUF_PLANE2_OFFSET_EXT, EGL_DMA_BUF_PLANE2_PITCH_EXT },
    { EGL_DMA_BUF_PLANE3_FD_EXT, EGL_DMA_BUF_PLANE3_OFFSET_EXT, EGL_DMA_BUF_PLANE3_PITCH_EXT },
};
constexpr EGLint kModifierAttributes[kMaxPlanes][2] = {
    { EGL_DMA_BUF_PLANE0_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE0_MODIFIER_HI_EXT },
    { EGL_DMA_BUF_PLANE1_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE1_MODIFIER_HI_EXT },
    { EGL_DMA_BUF_PLANE2_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE2_MODIFIER_HI_EXT },
    { EGL_DMA_BUF_PLANE3_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE3_MODIFIER_HI_EXT },
};

const char* const kEglSymbols[] = { "eglGetProcAddress", "eglGetError",    "eglInitialize",
                                    "eglTerminate",      "eglBindAPI",     "eglCreateContext",
                                    "eglDestroyContext", "eglMakeCurrent", "eglQueryString",
                                    "eglChooseConfig" };
const char* const kProcSymbols[] = { "eglGetPlatformDisplayEXT",
                                     "eglCreateImageKHR",
                                     "eglDestroyImageKHR",
                                     "eglQueryDmaBufModifiersEXT",
                                     "glGenTextures",
                                     "glBindTexture",
                                     "glDeleteTextures",
                                     "glTexParameteri",
                                     "glGenFramebuffers",
                                     "glBindFramebuffer",
                                     "glDeleteFramebuffers",
                                     "glFramebufferTexture2D",
                                     "glCheckFramebufferStatus",
                                     "glReadPixels",
                                     "glPixelStorei",
                                     "glGetError",
                                     "glEGLImageTargetTexture2DOES" };

std::vector<EGLint> importAttributes(const QSize& size, uint32_t fourcc, const EglDmaBuf::Plane* planes,
                                     int plane_count, const uint64_t* modifier)
{
    std::vector<EGLint> attributes = { EGL_WIDTH,
                                       size.width(),
                                       EGL_HEIGHT,
                                       size.height(),
                                       EGL_LINUX_DRM_FOURCC_EXT,
                                       static_cast<EGLint>(fourcc) };
    for (int i = 0; i < plane_count; ++i)
    {
        attributes.insert(attributes.end(), { kPlaneAttributes[i][0], planes[i].fd, kPlaneAttributes[i][1],
                                              static_cast<EGLint>(planes[i].offset), kPlaneAttributes[i][2],
                                              static_cast<EGLint>(planes[i].stride) });
        if (modifier)
        {
            attributes.insert(attributes.end(),
                              { kModifierAttributes[i][0], static_cast<EGLint>(*modifier & 0xFFFFFFFF),
                                kModifierAttributes[i][1], static_cast<EGLint>(*modifier >> 32) });
        }
    }
    attributes.push_back(EGL_NONE);
    return attributes;
}

const char* loaderError()
{
    const char* error = dlerror();
    return error ? error : "";
}

} // namespace

// Members in the order of the name lists above; every entry is required.
struct EglDmaBuf::Entries
{
    void* egl_library = nullptr;
    void* gbm_library = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;

    struct Egl
    {
        __eglMustCastToProperFunctionPointerType (*getProcAddress)(const char*);
        EGLint (*getError)();
        EGLBoolean (*initialize)(EGLDisplay, EGLint*, EGLint*);
        EGLBoolean (*terminate)(EGLDisplay);
        EGLBoolean (*bindApi)(EGLenum);
        EGLContext (*createContext)(EGLDisplay, EGLConfig, EGLContext, const EGLint*);
        EGLBoolean (*destroyContext)(EGLDisplay, EGLContext);
        EGLBoolean (*makeCurrent)(EGLDisplay, EGLSurface, EGLSurface, EGLContext);
        const char* (*queryString)(EGLDisplay, EGLint);
        EGLBoolean (*chooseConfig)(EGLDisplay, const EGLint*, EGLConfig*, EGLint, EGLint*);
    } egl {};
    static_assert(sizeof(Egl) == std::size(kEglSymbols) * sizeof(void*));

    struct Proc
    {
        EGLDisplay (*getPlatformDisplay)(EGLenum, void*, const EGLint*);
        EGLImageKHR (*createImage)(EGLDisplay, EGLContext, EGLenum, EGLClientBuffer, const EGLint*);
        EGLBoolean (*destroyImage)(EGLDisplay, EGLImageKHR);
        EGLBoolean (*queryDmaBufModifiers)(EGLDisplay, EGLint, EGLint, EGLuint64KHR*, EGLBoolean*, EGLint*);
        void (*genTextures)(GLsizei, GLuint*);
        void (*bindTexture)(GLenum, GLuint);
        void (*deleteTextures)(GLsizei, const GLuint*);
        void (*texParameteri)(GLenum, GLenum, GLint);
        void (*genFramebuffers)(GLsizei, GLuint*);
        void (*bindFramebuffer)(GLenum, GLuint);
        void (*deleteFramebuffers)(GLsizei, const GLuint*);
        void (*framebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint);
        GLenum (*checkFramebufferStatus)(GLenum);
        void (*readPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
        void (*pixelStorei)(GLenum, GLint);
        GLenum (*getError)();
        void (*imageTargetTexture2D)(GLenum, void*);
    } proc {};
    static_assert(sizeof(Proc) == std::size(kProcSymbols) * sizeof(void*));

    bool modifiers_supported = false;
    gbm_device* (*gbmCreateDevice)(int) = nullptr;
    void (*gbmDeviceDestroy)(gbm_device*) = nullptr;
};

EglDmaBuf::EglDmaBuf(const QByteArray& device_path) : EglDmaBuf(device_path, Platform()) {}

EglDmaBuf::EglDmaBuf(const QByteArray& device_path, const Platform& platform)
    : device_path_(device_path), platform_(platform), entries_(std::make_unique<Entries>())
{
    valid_ = initialize();
    if (!valid_)
        LOG(WARNING) << "EGL DMA-BUF import is not available";
}

EglDmaBuf::~EglDmaBuf()
{
    Entries& e = *entries_;
    if (e.display != EGL_NO_DISPLAY)
    {
        if (e.egl.makeCurrent)
            e.egl.makeCurrent(e.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (e.context != EGL_NO_CONTEXT && e.egl.destroyContext)
            e.egl.destroyContext(e.display, e.context);
        if (e.egl.terminate)
            e.egl.terminate(e.display);
    }
    if (gbm_device_ && e.gbmDeviceDestroy)
        e.gbmDeviceDestroy(static_cast<gbm_device*>(gbm_device_));
    if (drm_fd_ >= 0)
        close(drm_fd_);
    if (e.gbm_library)
        dlclose(e.gbm_library);
    if (e.egl_library)
        dlclose(e.egl_library);
}

bool EglDmaBuf::initialize()
{
    Entries& e = *entries_;

    e.egl_library = dlopen(platform_.egl_library.constData(), RTLD_LAZY);
    if (!e.egl_library)
    {
        LOG(WARNING) << "Unable to load libEGL.so.1:" << loaderError();
        return false;
    }
    e.gbm_library = dlopen(platform_.gbm_library.constData(), RTLD_LAZY);
    if (!e.gbm_library)
    {
        LOG(WARNING) << "Unable to load libgbm.so.1:" << loaderError();
        return false;
    }

    void** egl_slots = reinterpret_cast<void**>(&e.egl);
    for (size_t i = 0; i < std::size(kEglSymbols); ++i)
    {
        egl_slots[i] = dlsym(e.egl_library, kEglSymbols[i]);
        if (egl_slots[i])
            continue;
        if (i != 0)
            LOG(WARNING) << "Missing EGL symbol:" << kEglSymbols[i];
        return false;
    }

    void** proc_slots = reinterpret_cast<void**>(&e.proc);
    for (size_t i = 0; i < std::size(kProcSymbols); ++i)
    {
        proc_slots[i] = reinterpret_cast<void*>(e.egl.getProcAddress(kProcSymbols[i]));
        if (!proc_slots[i])
        {
            LOG(WARNING) << "Missing symbol:" << kProcSymbols[i];
            return false;
        }
    }

    e.gbmCreateDevice = reinterpret_cast<gbm_device* (*)(int)>(dlsym(e.gbm_library, "gbm_create_device"));
    e.gbmDeviceDestroy = reinterpret_cast<void (*)(gbm_device*)>(dlsym(e.gbm_library, "gbm_device_destroy"));
    if (!e.gbmCreateDevice || !e.gbmDeviceDestroy)
        return false;

    if (!openDevice())
        return false;

    gbm_device_ = e.gbmCreateDevice(drm_fd_);
    if (!gbm_device_)
    {
        LOG(WARNING) << "gbm_create_device failed";
        return false;
    }

    e.display = e.proc.getPlatformDisplay(EGL_PLATFORM_GBM_KHR, gbm_device_, nullptr);
    if (e.display == EGL_NO_DISPLAY)
    {
        LOG(WARNING) << "eglGetPlatformDisplayEXT failed";
        return false;
    }

    EGLint major = 0;
    EGLint minor = 0;
    if (!e.egl.initialize(e.display, &major, &minor))
    {
        LOG(WARNING) << "eglInitialize failed:" << Qt::hex << e.egl.getError();
        return false;
    }

    const char* extensions_text = e.egl.queryString(e.display, EGL_EXTENSIONS);
    const QByteArray extensions = extensions_text ? QByteArray(extensions_text) : QByteArray();
    const QList<QByteArray> extension_list = extensions.split(' ');
    if (!extension_list.contains("EGL_EXT_image_dma_buf_import"))
    {
        LOG(WARNING) << "EGL_EXT_image_dma_buf_import is not supported";
        return false;
    }
    e.modifiers_supported = extension_list.contains("EGL_EXT_image_dma_buf_import_modifiers");

    if (!e.egl.bindApi(EGL_OPENGL_API))
    {
        LOG(WARNING) << "eglBindAPI failed:" << Qt::hex << e.egl.getError();
        return false;
    }

    EGLConfig config = nullptr;
    if (!extension_list.contains("EGL_KHR_no_config_context"))
    {
        const EGLint config_attributes[] = { EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                             EGL_OPENGL_BIT, EGL_NONE };
        EGLint config_count = 0;
        if (!e.egl.chooseConfig(e.display, config_attributes, &config, 1, &config_count) || config_count < 1)
        {
            LOG(WARNING) << "eglChooseConfig failed:" << Qt::hex << e.egl.getError();
            return false;
        }
    }

    e.context = e.egl.createContext(e.display, config, EGL_NO_CONTEXT, nullptr);
    if (e.context == EGL_NO_CONTEXT)
    {
        LOG(WARNING) << "eglCreateContext failed:" << Qt::hex << e.egl.getError();
        return false;
    }

    LOG(INFO) << "EGL DMA-BUF import initialized (EGL" << major << "." << minor << ")";
    return true;
}

bool EglDmaBuf::openNode(const QByteArray& path)
{
    drm_fd_ = open(path.constData(), O_RDWR | O_CLOEXEC);
    return drm_fd_ >= 0;
}

bool EglDmaBuf::openDevice()
{
    if (!device_path_.isEmpty() && !openNode(device_path_))
        PLOG(WARNING) << "Unable to open" << device_path_;

    if (drm_fd_ < 0)
    {
        if (void* drm = dlopen(platform_.drm_library.constData(), RTLD_LAZY))
        {
            auto get_devices =
                reinterpret_cast<int (*)(uint32_t, drmDevicePtr*, int)>(dlsym(drm, "drmGetDevices2"));
            auto free_devices = reinterpret_cast<void (*)(drmDevicePtr*, int)>(dlsym(drm, "drmFreeDevices"));
            if (get_devices && free_devices)
            {
                drmDevicePtr devices[kMaxDevices] = {};
                const int count = get_devices(0, devices, kMaxDevices);
                for (int i = 0; i < std::min(count, kMaxDevices) && drm_fd_ < 0; ++i)
                {
                    if (devices[i] && (devices[i]->available_nodes & kRenderNodeBit))
                        openNode(devices[i]->nodes[DRM_NODE_RENDER]);
                }
                if (count > 0)
                    free_devices(devices, count);
            }
            dlclose(drm);
        }
    }

    for (const char* node : { "renderD128", "renderD129", "card0" })
    {
        if (drm_fd_ >= 0)
            break;
        openNode(platform_.device_dir + '/' + node);
    }

    if (drm_fd_ < 0)
    {
        LOG(WARNING) << "Unable to open a DRM render node";
        return false;
    }
    return true;
}

bool EglDmaBuf::imageFromDmaBuf(const QSize& size, uint32_t fourcc, const Plane* planes, int plane_count,
                                uint64_t modifier, const QRect& rect, uint8_t* dst, int dst_stride)
{
    if (!valid_ || plane_count < 1 || plane_count > kMaxPlanes)
        return false;
    // The read-back writes rect.height() rows of rect.width() pixels at dst_stride / 4 pixels apart.
    if (rect.isEmpty() || !QRect(QPoint(0, 0), size).contains(rect) || !dst ||
        dst_stride < static_cast<int64_t>(rect.width()) * 4)
    {
        LOG(ERROR) << "DMA-BUF read-back rectangle" << rect << "does not fit" << size << "stride"
                   << dst_stride;
        return false;
    }

    Entries& e = *entries_;
    if (!e.egl.makeCurrent(e.display, EGL_NO_SURFACE, EGL_NO_SURFACE, e.context))
        return false;

    EGLImageKHR image = EGL_NO_IMAGE_KHR;
    if (modifier != kFormatModInvalid && e.modifiers_supported)
    {
        const std::vector<EGLint> attributes = importAttributes(size, fourcc, planes, plane_count, &modifier);
        image =
            e.proc.createImage(e.display, EGL_NO_CONTEXT, EGL_LINUX_DMA_BUF_EXT, nullptr, attributes.data());
    }
    if (image == EGL_NO_IMAGE_KHR)
    {
        const std::vector<EGLint> attributes = importAttributes(size, fourcc, planes, plane_count, nullptr);
        image =
            e.proc.createImage(e.display, EGL_NO_CONTEXT, EGL_LINUX_DMA_BUF_EXT, nullptr, attributes.data());
    }
    if (image == EGL_NO_IMAGE_KHR)
    {
        LOG(ERROR) << "eglCreateImageKHR failed:" << Qt::hex << e.egl.getError();
        e.egl.makeCurrent(e.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return false;
    }

    GLuint texture = 0;
    e.proc.genTextures(1, &texture);
    e.proc.bindTexture(kGlTexture2d, texture);
    e.proc.texParameteri(kGlTexture2d, kGlTextureMinFilter, kGlNearest);
    e.proc.texParameteri(kGlTexture2d, kGlTextureMagFilter, kGlNearest);
    e.proc.imageTargetTexture2D(kGlTexture2d, image);

    GLuint framebuffer = 0;
    e.proc.genFramebuffers(1, &framebuffer);
    e.proc.bindFramebuffer(kGlFramebuffer, framebuffer);
    e.proc.framebufferTexture2D(kGlFramebuffer, kGlColorAttachment0, kGlTexture2d, texture, 0);

    bool result = false;
    if (e.proc.checkFramebufferStatus(kGlFramebuffer) == kGlFramebufferComplete)
    {
        e.proc.pixelStorei(kGlPackAlignment, 1);
        e.proc.pixelStorei(kGlPackRowLength, dst_stride / 4);
        e.proc.readPixels(rect.x(), rect.y(), rect.width(), rect.height(), kGlBgra, kGlUnsignedByte, dst);
        e.proc.pixelStorei(kGlPackRowLength, 0);
        result = e.proc.getError() == 0;
    }
    else
    {
        LOG(ERROR) << "Framebuffer is not complete";
    }

    e.proc.bindFramebuffer(kGlFramebuffer, 0);
    e.proc.deleteFramebuffers(1, &framebuffer);
    e.proc.deleteTextures(1, &texture);
    e.proc.destroyImage(e.display, image);
    e.egl.makeCurrent(e.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    return result;
}

QList<uint64_t> EglDmaBuf::queryModifiers(uint32_t fourcc)
{
    Entries& e = *entries_;
    if (!valid_ || !e.modifiers_supported)
        return {};

    EGLint count = 0;
    if (!e.proc.queryDmaBufModifiers(e.display, static_cast<EGLint>(fourcc), 0, nullptr, nullptr, &count) ||
        count <= 0)
    {
        return {};
    }

    std::vector<EGLuint64KHR> modifiers(static_cast<size_t>(count), 0);
    EGLint returned = 0;
    if (!e.proc.queryDmaBufModifiers(e.display, static_cast<EGLint>(fourcc), count, modifiers.data(), nullptr,
                                     &returned))
    {
        return {};
    }

    QList<uint64_t> result;
    for (EGLint i = 0; i < std::min(returned, count); ++i)
        result.append(modifiers[static_cast<size_t>(i)]);
    return result;
}

} // namespace host
