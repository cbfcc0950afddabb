#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Writes the SPDX 2.3 bill of materials (JSON) of sweeplet's packages.

    tools/write_sbom.py OUTPUT NAME LIBRARIES FOLDER PACKAGE...

LIBRARIES is the table that the build writes beside the notices (cmake/LibrarySources.cmake), one
line a part: "id|name|version|SPDX licence|licence texts|what it is|source|package URL|id it is
carried inside". FOLDER holds the packages' files, where the texts of the licences named
LicenseRef-NAME are found as NAME.txt. Each PACKAGE (a zip, an installer) is described with its
SHA-256 as holding the program, which links the libraries, which carry the parts inside them.
The document's time is SOURCE_DATE_EPOCH and its namespace is made of the packages' sums, so that
the same packages give the same bill.
"""
import hashlib
import json
import os
import sys
import time

FIELDS = ("id", "name", "version", "licence", "texts", "what", "source", "purl", "inside")
# The licences not on SPDX's list, with what they are.
PUBLIC_DOMAIN = "LicenseRef-public-domain"


def read_libraries(path):
    entries = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            fields = line.split("|")
            if len(fields) != len(FIELDS):
                sys.exit(f"write_sbom: {path}:{number} has {len(fields)} fields, not {len(FIELDS)}")
            entries.append(dict(zip(FIELDS, fields)))
    return entries


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as data:
        for block in iter(lambda: data.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def find_text(folder, name):
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        if name in files:
            with open(os.path.join(root, name), encoding="utf-8") as text:
                return text.read()
    sys.exit(f"write_sbom: no licence text {name} in {folder}")


def spdx_id(kind, name):
    return f"SPDXRef-{kind}-" + "".join(c if c.isalnum() or c in ".-" else "-" for c in name)


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    output, name, libraries, folder, *packages = sys.argv[1:]
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not epoch.isdigit():
        sys.exit("write_sbom: SOURCE_DATE_EPOCH must be set to the seconds since 1970")
    entries = read_libraries(libraries)
    ids = {entry["id"] for entry in entries}
    for entry in entries:
        if entry["inside"] and entry["inside"] not in ids:
            sys.exit(f"write_sbom: {entry['id']} is inside {entry['inside']}, which is not listed")
    if "sweeplet" not in ids:
        sys.exit("write_sbom: the table does not list sweeplet itself")

    document = []
    relationships = []
    sums = []
    for package in packages:
        file_name = os.path.basename(package)
        checksum = sha256(package)
        sums.append(checksum)
        identifier = spdx_id("Package", file_name)
        purpose = "INSTALL" if file_name.endswith(".exe") else "ARCHIVE"
        document.append({
            "SPDXID": identifier,
            "name": file_name,
            "packageFileName": file_name,
            "versionInfo": next(e["version"] for e in entries if e["id"] == "sweeplet"),
            "primaryPackagePurpose": purpose,
            "supplier": "Organization: sweeplet developers",
            "downloadLocation": "NOASSERTION",
            "filesAnalyzed": False,
            "checksums": [{"algorithm": "SHA256", "checksumValue": checksum}],
            "licenseConcluded": "NOASSERTION",
            "licenseDeclared": "NOASSERTION",
            "copyrightText": "NOASSERTION",
        })
        relationships.append(("SPDXRef-DOCUMENT", "DESCRIBES", identifier))
        relationships.append((identifier, "CONTAINS", spdx_id("Package", "sweeplet")))

    references = set()
    for entry in entries:
        identifier = spdx_id("Package", entry["id"])
        part = {
            "SPDXID": identifier,
            "name": entry["name"],
            "primaryPackagePurpose": "APPLICATION" if entry["id"] == "sweeplet" else "LIBRARY",
            "downloadLocation": "NOASSERTION",
            "filesAnalyzed": False,
            "sourceInfo": f"built from {entry['source']}",
            "licenseConcluded": entry["licence"],
            "licenseDeclared": entry["licence"],
            "copyrightText": "NOASSERTION",
            "comment": f"{entry['what']}; licence texts: {entry['texts']}",
        }
        if entry["version"]:
            part["versionInfo"] = entry["version"]
        if entry["id"] == "sweeplet":
            part["supplier"] = "Organization: sweeplet developers"
        if entry["purl"]:
            part["externalRefs"] = [{"referenceCategory": "PACKAGE-MANAGER",
                                     "referenceType": "purl",
                                     "referenceLocator": entry["purl"]}]
        document.append(part)
        references.update(word for word in entry["licence"].replace("(", " ").replace(")", " ")
                          .split() if word.startswith("LicenseRef-"))
        if entry["id"] == "sweeplet":
            continue
        if entry["inside"]:
            relationships.append((spdx_id("Package", entry["inside"]), "CONTAINS", identifier))
        else:
            relationships.append((spdx_id("Package", "sweeplet"), "STATIC_LINK", identifier))

    extracted = []
    for reference in sorted(references):
        if reference == PUBLIC_DOMAIN:
            text = "The authors put this code in the public domain: no licence applies to it."
            label = "public domain"
        else:
            label = reference[len("LicenseRef-"):]
            text = find_text(folder, label + ".txt")
        extracted.append({"licenseId": reference, "name": label, "extractedText": text})

    bill = {
        "spdxVersion": "SPDX-2.3",
        "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": name,
        "documentNamespace": "https://sweeplet.org/spdx/" + name + "-"
                             + hashlib.sha256(" ".join(sums).encode()).hexdigest(),
        "creationInfo": {
            "created": time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(int(epoch))),
            "creators": ["Organization: sweeplet developers", "Tool: sweeplet-write_sbom.py"],
        },
        "documentDescribes": [spdx_id("Package", os.path.basename(p)) for p in packages],
        "packages": document,
        "relationships": [{"spdxElementId": a, "relationshipType": kind, "relatedSpdxElement": b}
                          for a, kind, b in relationships],
    }
    if extracted:
        bill["hasExtractedLicensingInfos"] = extracted
    with open(output, "w", encoding="utf-8") as out:
        json.dump(bill, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main()
