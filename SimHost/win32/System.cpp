// The stand-in simulator on win32 (simhost.exe, run under wine here): modules by LoadLibrary, the
// environment by _putenv (the modules' C runtime reads it), the real main window "FS98MAIN" whose
// procedure the administrator replaces and whose queue is pumped between panel updates, keys
// injected as scan codes for the gauges' DirectInput keyboard, the world's registry file written
// into the registry, and the gauge library's own bitmaps and DrawTextA (SimHost/win32/Raster.cpp).
#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>
#include <dinput.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Api/WindowProcedure.h"
#include "SimHost/AdminHost.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/System.h"
#include "SimHost/win32/Raster.h"

namespace simhost::sys {
namespace {

constexpr const char* kMainClass = "FS98MAIN";
// The registered message of FSUIPC's window-message interface (Platform/Win32/Win32Fsuipc.cpp).
constexpr const char* kFsuipcMessageName = "FsasmLib:IPC";

struct WindowState {
  HWND window = nullptr;
  UINT fsuipcMessage = 0;
  int registered = 0;
  IDirectInput8A* input = nullptr;  // the stand-in's own view of the keyboard, to see a key arrive
  IDirectInputDevice8A* keyboard = nullptr;
};
WindowState g_window;
HMODULE g_gauge = nullptr;

std::string Backslashes(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_window.fsuipcMessage != 0 && message == g_window.fsuipcMessage)
    return AnswerFsuipcRequests(reinterpret_cast<uint8_t*>(wParam), static_cast<uint32_t>(lParam));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return SimulatorWindowProcedure(window, message, wParam, lParam);
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_TIMER: return SimulatorWindowProcedure(window, message, wParam, lParam);
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

using CreateInputFn = HRESULT(WINAPI*)(HINSTANCE, DWORD, REFIID, LPVOID*, LPUNKNOWN);

// A keyboard device of the stand-in's own, not exclusive, to see when an injected key arrived
// where DirectInput reads the keyboard.
void OpenOwnKeyboard() {
  HMODULE m = LoadLibraryA("dinput8.dll");
  auto create = m ? reinterpret_cast<CreateInputFn>(reinterpret_cast<void*>(GetProcAddress(m, "DirectInput8Create"))) : nullptr;
  if (!create) return;
  static const GUID kInput8A = {0xBF798030, 0x483A, 0x4DA2, {0xAA, 0x99, 0x5D, 0x64, 0xED, 0x36, 0x97, 0x00}};
  static const GUID kSysKeyboard = {0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
  static const GUID kKey = {0x55728220, 0xD33C, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
  if (FAILED(create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, kInput8A, reinterpret_cast<void**>(&g_window.input),
                    nullptr)) ||
      !g_window.input)
    return;
  if (FAILED(g_window.input->CreateDevice(kSysKeyboard, &g_window.keyboard, nullptr)) || !g_window.keyboard) {
    g_window.keyboard = nullptr;
    return;
  }
  static DIOBJECTDATAFORMAT objects[256];
  static DIDATAFORMAT format;
  for (DWORD i = 0; i < 256; ++i) {
    objects[i].pguid = &kKey;
    objects[i].dwOfs = i;
    objects[i].dwType = DIDFT_BUTTON | DIDFT_MAKEINSTANCE(i) | DIDFT_OPTIONAL;
    objects[i].dwFlags = 0;
  }
  format = {sizeof(DIDATAFORMAT), sizeof(DIOBJECTDATAFORMAT), DIDF_RELAXIS, 256, 256, objects};
  if (FAILED(g_window.keyboard->SetDataFormat(&format)) ||
      FAILED(g_window.keyboard->SetCooperativeLevel(g_window.window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND))) {
    g_window.keyboard->Release();
    g_window.keyboard = nullptr;
    return;
  }
  g_window.keyboard->Acquire();
}

void CloseOwnKeyboard() {
  if (g_window.keyboard) {
    g_window.keyboard->Unacquire();
    g_window.keyboard->Release();
  }
  if (g_window.input) g_window.input->Release();
  g_window.keyboard = nullptr;
  g_window.input = nullptr;
}

// Points the module's import of dll!function at replacement (its page made writable for the
// change). 1 done, 0 when the module imports no such function by name.
int RedirectImport(HMODULE module, const char* dll, const char* function, void* replacement) {
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return 0;
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) return 0;
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); d->Name; ++d) {
    if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    for (; name->u1.AddressOfData; ++name, ++slot) {
      if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
      DWORD was = 0;
      if (!VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &was)) return 0;
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, was, &was);
      FlushInstructionCache(GetCurrentProcess(), &slot->u1.Function, sizeof slot->u1.Function);
      return 1;
    }
  }
  return 0;
}

HKEY RootOf(const std::string& name, std::string* rest) {
  struct {
    const char* prefix;
    HKEY root;
  } roots[] = {{"HKEY_CURRENT_USER\\", HKEY_CURRENT_USER}, {"HKEY_LOCAL_MACHINE\\", HKEY_LOCAL_MACHINE}};
  for (const auto& r : roots) {
    const size_t n = std::strlen(r.prefix);
    if (name.size() > n && _strnicmp(name.c_str(), r.prefix, n) == 0) {
      *rest = name.substr(n);
      return r.root;
    }
  }
  return nullptr;
}

}  // namespace

// ---- modules ----------------------------------------------------------------------------------

void* OpenModule(const char* path, std::string* error) {
  if (!path || !*path) {
    if (error) *error = "no path";
    return nullptr;
  }
  HMODULE m = LoadLibraryA(Backslashes(path).c_str());
  if (!m && error) {
    char text[160];
    std::snprintf(text, sizeof text, "LoadLibrary error %lu", static_cast<unsigned long>(GetLastError()));
    *error = text;
  }
  return m;
}

void* ModuleExport(void* module, const char* name) {
  if (!module || !name) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void CloseModule(void* module) {
  if (module) FreeLibrary(static_cast<HMODULE>(module));
}

void GaugeModuleLoaded(void* module) {
  g_gauge = static_cast<HMODULE>(module);
  if (!RedirectImport(g_gauge, "user32.dll", "DrawTextA", reinterpret_cast<void*>(&win32::RecordingDrawText)))
    std::fprintf(stderr, "simhost: the gauge library's DrawTextA cannot be followed; its screen text is not recorded\n");
  RedirectImport(g_gauge, "user32.dll", "FillRect", reinterpret_cast<void*>(&win32::RecordingFillRect));
}

void GaugeModuleFreed() { g_gauge = nullptr; }

// ---- the process ------------------------------------------------------------------------------

void SetEnvironment(const char* name, const char* value) {
  // The modules' C runtime (getenv) and the process's own environment both.
  std::string entry = std::string(name) + "=" + value;
  _putenv(entry.c_str());
  SetEnvironmentVariableA(name, value);
}

bool FullFolderPath(const std::string& path, std::string* full) {
  char buffer[MAX_PATH * 4];
  DWORD n = GetFullPathNameA(Backslashes(path).c_str(), sizeof buffer, buffer, nullptr);
  if (n == 0 || n >= sizeof buffer) return false;
  DWORD attributes = GetFileAttributesA(buffer);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  if (n > 3 && buffer[n - 1] == '\\') buffer[n - 1] = 0;
  *full = buffer;
  return true;
}

bool EnterFolder(const std::string& path) { return SetCurrentDirectoryA(Backslashes(path).c_str()) != 0; }

std::string CurrentFolder() {
  char buffer[MAX_PATH * 4];
  DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
  return n > 0 && n < sizeof buffer ? buffer : "";
}

bool IsAbsolutePath(const std::string& path) {
  if (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) return true;
  return path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/');
}

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(Backslashes(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ProgramFolder() {
  char self[MAX_PATH * 4];
  DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  if (n == 0 || n >= sizeof self) return ".";
  std::string path(self, n);
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The build's layout: SimHost\simhost.exe beside ..\Deliverables\Gauges and SimHost\standin.
std::string GaugeFolder() { return ProgramFolder() + "\\..\\Deliverables\\Gauges"; }
std::string StandInFolder() { return ProgramFolder() + "\\standin"; }

int RunBesideProgram(const char* name, const std::string& argument) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::string command = "\"" + ProgramFolder() + "\\" + name + ".exe\" \"" + Backslashes(argument) + "\"";
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

namespace {
volatile LONG g_interrupted = 0;
BOOL WINAPI OnConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  InterlockedExchange(&g_interrupted, 1);
  return TRUE;  // the console read in progress returns without a line
}
}  // namespace

void CatchInterrupts() { SetConsoleCtrlHandler(OnConsoleControl, TRUE); }
int Interrupted() { return g_interrupted ? 1 : 0; }
int ReadInputLine(std::string* line) {
  // The console's read returns without a line when Ctrl-C is pressed during it.
  if (g_interrupted) return 0;
  char buffer[1024];
  line->clear();
  for (;;) {
    if (!std::fgets(buffer, sizeof buffer, stdin)) return !line->empty() && !g_interrupted ? 1 : 0;
    if (g_interrupted) return 0;
    line->append(buffer);
    if (!line->empty() && line->back() == '\n') {
      line->pop_back();
      if (!line->empty() && line->back() == '\r') line->pop_back();
      return 1;
    }
  }
}
int OutputShowsColour() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode)) return 0;  // a file or a pipe
  constexpr DWORD kVirtualTerminal = 0x0004;                                // ENABLE_VIRTUAL_TERMINAL_PROCESSING
  return (mode & kVirtualTerminal) || SetConsoleMode(out, mode | kVirtualTerminal) ? 1 : 0;
}

int LoadWorldRegistry(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return 0;
  int written = 0;
  HKEY key = nullptr;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, f)) {
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      if (key) RegCloseKey(key);
      key = nullptr;
      std::string rest;
      HKEY root = RootOf(line.substr(1, line.size() - 2), &rest);
      while (!rest.empty() && rest.back() == '\\') rest.pop_back();
      if (!root || RegCreateKeyExA(root, rest.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        std::fprintf(stderr, "simhost: registry key %s not written\n", line.c_str());
        key = nullptr;
      }
      continue;
    }
    const size_t equals = line.find('=');
    if (!key || equals == std::string::npos || equals == 0) continue;
    const std::string name = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS)
      ++written;
  }
  if (key) RegCloseKey(key);
  std::fclose(f);
  return written;
}

// ---- the main window --------------------------------------------------------------------------

void OpenMainWindow() {
  if (g_window.window) return;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!g_window.registered) {
    WNDCLASSA c{};
    c.lpfnWndProc = MainProcedure;
    c.hInstance = instance;
    c.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    c.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    c.lpszClassName = kMainClass;
    g_window.registered = RegisterClassA(&c) != 0;
  }
  g_window.fsuipcMessage = RegisterWindowMessageA(kFsuipcMessageName);
  g_window.window = CreateWindowExA(0, kMainClass, "simhost", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                                    instance, nullptr);
  if (!g_window.window) {
    std::fprintf(stderr, "simhost: the main window FS98MAIN cannot be made (error %lu)\n",
                 static_cast<unsigned long>(GetLastError()));
    return;
  }
  ShowWindow(g_window.window, SW_SHOWNORMAL);
  SetForegroundWindow(g_window.window);
  PumpMainWindow();
  OpenOwnKeyboard();
}

void CloseMainWindow() {
  CloseOwnKeyboard();
  if (g_window.window) DestroyWindow(g_window.window);
  g_window.window = nullptr;
  PumpMainWindow();
}

vplat::WindowHandle MainWindow() { return g_window.window; }

intptr_t SendToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (!g_window.window) return 0;
  return static_cast<intptr_t>(SendMessageA(g_window.window, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

int MainWindowProcedureIsOwn() {
  if (!g_window.window) return 1;
  return GetWindowLongPtrA(g_window.window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&MainProcedure) ? 1 : 0;
}

void PutBackMainWindowProcedure() {
  if (g_window.window) SetWindowLongPtrA(g_window.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainProcedure));
}

void PumpMainWindow() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

int InjectKey(int scanCode, int down) {
  if (scanCode <= 0 || scanCode > 255) return 0;
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = static_cast<WORD>(scanCode & 0x7F);
  input.ki.dwFlags = KEYEVENTF_SCANCODE | (scanCode & 0x80 ? KEYEVENTF_EXTENDEDKEY : 0) | (down ? 0 : KEYEVENTF_KEYUP);
  if (g_window.window) SetForegroundWindow(g_window.window);
  if (SendInput(1, &input, sizeof input) != 1) return 0;
  // Until the keyboard shows it (DirectInput takes the key on its own thread).
  for (int wait = 0; wait < 500; ++wait) {
    PumpMainWindow();
    uint8_t state[256] = {};
    if (!g_window.keyboard) {
      Sleep(20);
      return 1;
    }
    if (SUCCEEDED(g_window.keyboard->GetDeviceState(sizeof state, state)) && ((state[scanCode] & 0x80) != 0) == (down != 0))
      return 1;
    Sleep(1);
  }
  std::fprintf(stderr, "simhost: key 0x%02X %s was not seen by the keyboard\n", static_cast<unsigned>(scanCode),
               down ? "down" : "up");
  return 0;
}

// ---- pictures ---------------------------------------------------------------------------------

int DrawGaugeBitmap(vplat::DrawContext* to, int bitmapId, int x, int y) {
  if (!g_gauge || !to) return 0;
  HBITMAP bitmap = LoadBitmapA(g_gauge, MAKEINTRESOURCEA(bitmapId));
  if (!bitmap) return 0;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  HDC target = reinterpret_cast<HDC>(to);
  HDC source = CreateCompatibleDC(target);
  HGDIOBJ before = SelectObject(source, bitmap);
  BitBlt(target, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, before);
  DeleteDC(source);
  DeleteObject(bitmap);
  return 1;
}

void CopyRaster(vplat::DrawContext* to, int x, int y, vplat::DrawContext* from) {
  int width = 0, height = 0;
  HDC source = reinterpret_cast<HDC>(from);
  if (!to || !win32::RasterSize(source, &width, &height)) return;
  BitBlt(reinterpret_cast<HDC>(to), x, y, width, height, source, 0, 0, SRCCOPY);
}

}  // namespace simhost::sys
