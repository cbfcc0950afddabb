# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Checks the manifest that Windows reads out of a program before it starts it.

manifest.py PROGRAM.exe: the manifest resource asks for version 6 of the common controls, long
paths, per-monitor DPI awareness and the UTF-8 code page, on Windows 10 and 11. Prints a line a
check; ends with status 1 if any failed."""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

# The shared checks, imported from the source tree, which it leaves as it is: no byte code.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
from checks import check, status  # noqa: E402

RT_MANIFEST = 24
ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"
ASSEMBLY_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def manifest(path):
    """The first manifest among the program's resources, as bytes."""
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    assert data[pe : pe + 4] == b"PE\0\0", f"{path} is no PE program"
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    assert struct.unpack_from("<H", data, optional)[0] == 0x20B, f"{path} is no 64-bit program"
    resources_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
    if resources_rva == 0:
        raise ValueError(f"{path} carries no resources")
    table = [struct.unpack_from("<8xIIII", data, optional + optional_size + 40 * index)
             for index in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in table:
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw
        raise ValueError(f"no section holds {rva:#x}")

    base = offset(resources_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", data, base + directory)
        for index in range(named + numbered):
            yield struct.unpack_from("<II", data, base + directory + 16 + 8 * index)

    def first(directory):
        return next(entries(directory))[1] & 0x7FFFFFFF

    for kind, target in entries(0):
        if kind == RT_MANIFEST:
            leaf = first(first(target & 0x7FFFFFFF))
            rva, size = struct.unpack_from("<II", data, base + leaf)
            return data[offset(rva) : offset(rva) + size]
    raise ValueError(f"{path} carries no manifest")


root = ElementTree.fromstring(manifest(sys.argv[1]))
controls = [identity.attrib
            for identity in root.findall(f"{ASSEMBLY}dependency/{ASSEMBLY}dependentAssembly/"
                                         f"{ASSEMBLY}assemblyIdentity")
            if identity.get("name") == "Microsoft.Windows.Common-Controls"]
check("it depends on Microsoft.Windows.Common-Controls 6.0.0.0, Microsoft's own",
      [(c.get("type"), c.get("version"), c.get("publicKeyToken")) for c in controls]
      == [("win32", "6.0.0.0", "6595b64144ccf1df")])
settings = root.find(f"{ASSEMBLY_V3}application/{ASSEMBLY_V3}windowsSettings")
for name, value in [(SETTINGS_2016 + "longPathAware", "true"),
                    (SETTINGS_2016 + "dpiAwareness", "PerMonitorV2"),
                    (SETTINGS_2005 + "dpiAware", "true/pm"),
                    (SETTINGS_2019 + "activeCodePage", "UTF-8")]:
    found = None if settings is None else settings.find(name)
    check(f"its setting {name} is {value}",
          found is not None and (found.text or "").strip() == value)
systems = [system.get("Id") for system in root.findall(
    f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/{COMPATIBILITY}supportedOS")]
check("it names Windows 10 and 11 among the systems it supports", WINDOWS_10 in systems)
sys.exit(status())
