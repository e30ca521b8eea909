#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Windows executables from outside: the game's imports, how it was linked, its
# protections, and the identity the game and its installer carry, as the build's identity.env
# gives it in the environment (NAME, VERSION, VERSION_TEXT, DESCRIPTION, VENDOR, COPYRIGHT).
# Prints ok/FAIL per item; the exit status is 1 if any failed.
#   pe_check.py EXE                the game
#   pe_check.py --installer EXE    its installer: the version information only
#   pe_check.py --uninstaller EXE  its uninstaller, Desinstalar.exe: the same, naming itself
import os, sys, pefile
identity = os.environ
setup = {"--installer": "Instalação do ", "--uninstaller": "Desinstalação do "}.get(sys.argv[1])
path = sys.argv[-1]
pe = pefile.PE(path)
failed = False
def check(what, good):
    global failed
    print(("  ok: " if good else "  FAIL: ") + what)
    failed |= not good

def version_information(expected, code_page, code_page_name):
    """The fixed version numbers, and one string table in Brazilian Portuguese (0x0416) for
    code_page, holding expected."""
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        check("version information", False)
        return
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = lambda ms, ls: "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    check("FILEVERSION " + numbers(fixed.FileVersionMS, fixed.FileVersionLS),
          numbers(fixed.FileVersionMS, fixed.FileVersionLS) == identity["VERSION"])
    check("PRODUCTVERSION " + numbers(fixed.ProductVersionMS, fixed.ProductVersionLS),
          numbers(fixed.ProductVersionMS, fixed.ProductVersionLS) == identity["VERSION"])
    tables = [table for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
              for table in info.StringTable]
    table = "0416%04X" % code_page
    check("one string table, Brazilian Portuguese in %s (%s)" % (code_page_name, table),
          [t.LangID.upper() for t in tables] == [table.encode()])
    strings = {k.decode(): v.decode() for k, v in tables[0].entries.items()} if tables else {}
    for key, value in expected.items():
        check('%s "%s"' % (key, strings.get(key)), strings.get(key) == value)
    translations = [var.entry for info in pe.FileInfo[0] if info.Key == b"VarFileInfo"
                    for var in info.Var]
    check("Translation 0x0416, %d" % code_page,
          translations == [{b"Translation": "0x0416 0x%04x" % code_page}])

if setup:
    version_information({
        "FileVersion": identity["VERSION_TEXT"], "ProductVersion": identity["VERSION_TEXT"],
        "FileDescription": setup + identity["NAME"], "ProductName": identity["NAME"],
        "CompanyName": identity["VENDOR"], "LegalCopyright": identity["COPYRIGHT"],
        "OriginalFilename": os.path.basename(path)},
        1252, "Windows-1252, as NSIS writes it")
    sys.exit(1 if failed else 0)

# Windows' own libraries only: no compiler run time, no Qt DLL beside the exe.
system = {"advapi32", "authz", "comdlg32", "d3d11", "d3d9", "dwmapi", "dwrite", "dxgi", "gdi32",
          "imm32", "kernel32", "msvcrt", "netapi32", "ole32", "oleaut32", "shcore", "shell32",
          "shlwapi", "user32", "userenv", "uxtheme", "version", "winmm", "ws2_32", "wtsapi32"}
dlls = sorted(entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT)
print("  imports: " + ", ".join(dlls))
check("imports only Windows' own DLLs",
      all(d.lower()[:-4] in system or d.lower().startswith("api-ms-win-") for d in dlls))
check("stripped: no symbol table", pe.FILE_HEADER.PointerToSymbolTable == 0
      and not any(s.Name.startswith(b".debug") for s in pe.sections))
check("no link timestamp (reproducible)", pe.FILE_HEADER.TimeDateStamp == 0)

flags = pe.OPTIONAL_HEADER.DllCharacteristics
print("  DllCharacteristics: 0x%04x" % flags)
for bit, name in ((0x0020, "HIGH_ENTROPY_VA"), (0x0040, "DYNAMIC_BASE"), (0x0100, "NX_COMPAT")):
    check("%s (0x%04x)" % (name, bit), flags & bit)
check("the stack protector's run time is linked in",
      pe.__data__.find(b"*** stack smashing detected ***") >= 0)

version_information({
    "FileVersion": identity["VERSION_TEXT"], "ProductVersion": identity["VERSION_TEXT"],
    "FileDescription": identity["DESCRIPTION"], "ProductName": identity["NAME"],
    "InternalName": identity["NAME"], "OriginalFilename": identity["NAME"] + ".exe",
    "CompanyName": identity["VENDOR"], "LegalCopyright": identity["COPYRIGHT"]},
    1200, "Unicode")
sys.exit(1 if failed else 0)
