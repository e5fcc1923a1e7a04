'''A desktop portal with ScreenCast and RemoteDesktop for the compositor source's tests.

Loaded by python3-dbusmock as a template on the session bus. Every request answers with a Response
signal on the request path the portal protocol derives from the caller's name and handle token.
Every call is written as one JSON line {"method": ..., "args": [...]} to the file "record".

Parameters (all optional):
  record               file for the call lines
  screencast_version, remote_desktop_version, source_types, cursor_modes, device_types
                       the portal's properties
  responses            {method: response code} for CreateSession, SelectDevices, SelectSources, Start
  error                a method name whose call returns a D-Bus error
  error_name           that error's name (default org.freedesktop.portal.Error.Failed; the portal
                       denies with org.freedesktop.portal.Error.NotAllowed)
  session_handle       the "session_handle" CreateSession answers with (default: the derived one)
  streams              [[node, {"size": [w, h], "position": [x, y]}], ...] of Start's answer;
                       null leaves "streams" out
'''

import json
import os

import dbus
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.ScreenCast'
SYSTEM_BUS = False

SCREEN_CAST = 'org.freedesktop.portal.ScreenCast'
REMOTE_DESKTOP = 'org.freedesktop.portal.RemoteDesktop'
REQUEST = 'org.freedesktop.portal.Request'
SESSION = 'org.freedesktop.portal.Session'
MOCK_IFACE = 'org.freedesktop.DBus.Mock'

state = {}


def plain(value):
    '''D-Bus values as JSON values.'''
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64)):
        return int(value)
    if isinstance(value, dbus.Double):
        return float(value)
    if isinstance(value, dbus.ObjectPath):
        return {'o': str(value)}
    if isinstance(value, dbus.types.UnixFd):
        return 'fd'
    return str(value)


def record(method, args):
    path = state['parameters'].get('record')
    if path:
        with open(path, 'a', encoding='utf-8') as log:
            log.write(json.dumps({'method': method, 'args': plain(list(args))}) + '\n')


def sender_token(sender):
    return sender.lstrip(':').replace('.', '_')


def request(mock, method, sender, options, results):
    '''Answers a request: its handle now, its Response once the reply has gone.'''
    if state['parameters'].get('error') == method:
        raise dbus.exceptions.DBusException(
            'refused by the test',
            name=state['parameters'].get('error_name', 'org.freedesktop.portal.Error.Failed'))
    path = '/org/freedesktop/portal/desktop/request/%s/%s' % (sender_token(sender), options['handle_token'])
    code = int(state['parameters'].get('responses', {}).get(method, 0))

    def respond():
        mock.EmitSignalDetailed(REQUEST, 'Response', 'ua{sv}', [dbus.UInt32(code), results],
                                {'path': path})
        return False

    GLib.idle_add(respond)
    return dbus.ObjectPath(path)


def load(mock, parameters):
    state['parameters'] = parameters
    mock.AddProperties(SCREEN_CAST, dbus.Dictionary({
        'version': dbus.UInt32(parameters.get('screencast_version', 4)),
        'AvailableSourceTypes': dbus.UInt32(parameters.get('source_types', 7)),
        'AvailableCursorModes': dbus.UInt32(parameters.get('cursor_modes', 7)),
    }, signature='sv'))
    mock.AddProperties(REMOTE_DESKTOP, dbus.Dictionary({
        'version': dbus.UInt32(parameters.get('remote_desktop_version', 2)),
        'AvailableDeviceTypes': dbus.UInt32(parameters.get('device_types', 7)),
    }, signature='sv'))


@dbus.service.method(REMOTE_DESKTOP, in_signature='a{sv}', out_signature='o', sender_keyword='sender')
def CreateSession(self, options, sender=None):
    record('CreateSession', [options])
    session = '/org/freedesktop/portal/desktop/session/%s/%s' % (sender_token(sender),
                                                                 options['session_handle_token'])
    state['session'] = session
    if session not in dbusmock_objects():
        self.AddObject(session, SESSION, {}, [('Close', '', '', 'objects["%s"].record_close()' % session)])
        dbusmock_objects()[session].record_close = lambda: record('Close', [session])
    handle = state['parameters'].get('session_handle', session)
    return request(self, 'CreateSession', sender, options, dbus.Dictionary({'session_handle': handle},
                                                                          signature='sv'))


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}', out_signature='o', sender_keyword='sender')
def SelectDevices(self, session, options, sender=None):
    record('SelectDevices', [session, options])
    return request(self, 'SelectDevices', sender, options, dbus.Dictionary({}, signature='sv'))


@dbus.service.method(SCREEN_CAST, in_signature='oa{sv}', out_signature='o', sender_keyword='sender')
def SelectSources(self, session, options, sender=None):
    record('SelectSources', [session, options])
    return request(self, 'SelectSources', sender, options, dbus.Dictionary({}, signature='sv'))


@dbus.service.method(REMOTE_DESKTOP, in_signature='osa{sv}', out_signature='o', sender_keyword='sender')
def Start(self, session, parent_window, options, sender=None):
    record('Start', [session, parent_window, options])
    results = dbus.Dictionary({'devices': dbus.UInt32(3)}, signature='sv')
    streams = state['parameters'].get('streams', [[42, {'size': [1280, 720], 'position': [0, 0]}]])
    if streams is not None:
        array = dbus.Array([], signature='(ua{sv})')
        for node, properties in streams:
            props = dbus.Dictionary({}, signature='sv')
            for key in ('size', 'position'):
                if key in properties:
                    props[key] = dbus.Struct([dbus.Int32(v) for v in properties[key]], signature='ii')
            array.append(dbus.Struct([dbus.UInt32(node), props], signature=None))
        results['streams'] = array
    return request(self, 'Start', sender, options, results)


@dbus.service.method(SCREEN_CAST, in_signature='oa{sv}', out_signature='h')
def OpenPipeWireRemote(self, session, options):
    record('OpenPipeWireRemote', [session, options])
    if state['parameters'].get('error') == 'OpenPipeWireRemote':
        raise dbus.exceptions.DBusException('no remote for the test', name='org.freedesktop.portal.Error.Failed')
    read_end, write_end = os.pipe()
    state.setdefault('pipes', []).append(write_end)
    # The remote's other end stays open, so the test can see the descriptor is the same pipe.
    fd = dbus.types.UnixFd(read_end)
    os.close(read_end)
    return fd


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}udd', out_signature='')
def NotifyPointerMotionAbsolute(self, session, options, stream, x, y):
    record('NotifyPointerMotionAbsolute', [session, options, stream, x, y])


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}iu', out_signature='')
def NotifyPointerButton(self, session, options, button, state_):
    record('NotifyPointerButton', [session, options, button, state_])


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}dd', out_signature='')
def NotifyPointerAxis(self, session, options, dx, dy):
    record('NotifyPointerAxis', [session, options, dx, dy])


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}ui', out_signature='')
def NotifyPointerAxisDiscrete(self, session, options, axis, steps):
    record('NotifyPointerAxisDiscrete', [session, options, axis, steps])


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}iu', out_signature='')
def NotifyKeyboardKeycode(self, session, options, keycode, state_):
    record('NotifyKeyboardKeycode', [session, options, keycode, state_])


@dbus.service.method(REMOTE_DESKTOP, in_signature='oa{sv}iu', out_signature='')
def NotifyKeyboardKeysym(self, session, options, keysym, state_):
    record('NotifyKeyboardKeysym', [session, options, keysym, state_])


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def CloseSession(self):
    '''The portal ends the session, as when the user revokes it.'''
    self.EmitSignalDetailed(SESSION, 'Closed', 'a{sv}', [dbus.Dictionary({}, signature='sv')],
                            {'path': state['session']})


def dbusmock_objects():
    from dbusmock import mockobject  # pylint: disable=import-outside-toplevel
    return mockobject.objects
