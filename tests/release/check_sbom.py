#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Checks an SPDX 2.3 bill of materials of sweeplet's packages against the packages and notices.

    tests/release/check_sbom.py BILL.spdx.json THIRD-PARTY-NOTICES.txt PACKAGE...

Debian 12 has no SPDX validator, so this checks the structure that SPDX 2.3 asks of a JSON
document: the document's fields, each package's fields and SPDX identifier, licence expressions
of SPDX's list (through license_expression) or LicenseRef- ones the document defines, and
relationships between elements it holds. Then it checks what the bill says: it describes each
PACKAGE with its SHA-256, which holds sweeplet, which links the libraries; and every library and
part is in the notices with its version and licence. Prints ok or FAILED for each check.
"""
import hashlib
import json
import os
import re
import sys

from license_expression import get_spdx_licensing

# The shared checks, imported from the source tree, which it leaves as it is: no byte code.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
from checks import check, status  # noqa: E402

RELATIONSHIPS = {"DESCRIBES", "DESCRIBED_BY", "CONTAINS", "CONTAINED_BY", "DEPENDS_ON",
                 "DEPENDENCY_OF", "STATIC_LINK", "DYNAMIC_LINK", "GENERATED_FROM", "GENERATES",
                 "PACKAGE_OF", "DISTRIBUTION_ARTIFACT", "OTHER"}
PURPOSES = {"APPLICATION", "FRAMEWORK", "LIBRARY", "CONTAINER", "OPERATING-SYSTEM", "DEVICE",
            "FIRMWARE", "SOURCE", "ARCHIVE", "FILE", "INSTALL", "OTHER"}
IDENTIFIER = re.compile(r"^SPDXRef-[A-Za-z0-9.-]+$")
def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def main():
    bill_path, notices_path, *packages = sys.argv[1:]
    with open(bill_path, encoding="utf-8") as data:
        bill = json.load(data)
    with open(notices_path, encoding="utf-8") as data:
        notices = data.read()
    licensing = get_spdx_licensing()

    check("the document is SPDX-2.3 under CC0-1.0, named SPDXRef-DOCUMENT",
          bill.get("spdxVersion") == "SPDX-2.3" and bill.get("dataLicense") == "CC0-1.0"
          and bill.get("SPDXID") == "SPDXRef-DOCUMENT" and bool(bill.get("name")))
    namespace = bill.get("documentNamespace", "")
    check(f"its namespace {namespace} is an absolute URI without a fragment",
          re.match(r"^[a-z][a-z0-9+.-]*://[^#\s]+$", namespace) is not None)
    creation = bill.get("creationInfo", {})
    check("its creation time is UTC to the second and each creator a Tool, Person or Organization",
          re.match(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$", creation.get("created", "")) is not None
          and creation.get("creators")
          and all(re.match(r"^(Tool|Person|Organization): \S", c) for c in creation["creators"]))

    defined = {info.get("licenseId") for info in bill.get("hasExtractedLicensingInfos", [])}
    check("each licence it defines is LicenseRef-, with a name and its text",
          all(re.match(r"^LicenseRef-[A-Za-z0-9.-]+$", info.get("licenseId", ""))
              and info.get("name") and info.get("extractedText")
              for info in bill.get("hasExtractedLicensingInfos", [])))
    elements = {"SPDXRef-DOCUMENT"}
    packages_by_id = {}
    for package in bill.get("packages", []):
        identifier = package.get("SPDXID", "")
        check(f"{identifier} is a unique SPDX identifier",
              IDENTIFIER.match(identifier) is not None and identifier not in elements)
        elements.add(identifier)
        packages_by_id[identifier] = package
        check(f"{identifier} has a name, a download location, a copyright text and a purpose",
              bool(package.get("name")) and bool(package.get("downloadLocation"))
              and bool(package.get("copyrightText"))
              and package.get("primaryPackagePurpose") in PURPOSES)
        check(f"{identifier} says its files were not analysed, as it lists none",
              package.get("filesAnalyzed") is False and "packageVerificationCode" not in package)
        for field in ("licenseConcluded", "licenseDeclared"):
            expression = package.get(field, "")
            if expression in ("NOASSERTION", "NONE"):
                continue
            result = licensing.validate(expression, strict=True)
            unknown = [s for s in result.invalid_symbols if s not in defined]
            wrong = [e for e in result.errors if "Unknown license key" not in e]
            check(f"{identifier}'s {field} {expression} is an SPDX licence expression",
                  not unknown and not wrong)
        for checksum in package.get("checksums", []):
            check(f"{identifier}'s checksum is a SHA256 in hexadecimal",
                  checksum.get("algorithm") == "SHA256"
                  and re.match(r"^[0-9a-f]{64}$", checksum.get("checksumValue", "")) is not None)
        for reference in package.get("externalRefs", []):
            check(f"{identifier}'s reference {reference.get('referenceLocator')} is a package URL",
                  reference.get("referenceCategory") == "PACKAGE-MANAGER"
                  and reference.get("referenceType") == "purl"
                  and reference.get("referenceLocator", "").startswith("pkg:"))

    links = [(r.get("spdxElementId"), r.get("relationshipType"), r.get("relatedSpdxElement"))
             for r in bill.get("relationships", [])]
    check(f"each of its {len(links)} relationships is of SPDX's kinds, between its elements",
          bool(links) and all(a in elements and b in elements and kind in RELATIONSHIPS
                              for a, kind, b in links))
    check("documentDescribes names the packages the document DESCRIBES",
          sorted(bill.get("documentDescribes", []))
          == sorted(b for a, kind, b in links if a == "SPDXRef-DOCUMENT" and kind == "DESCRIBES"))
    reached, frontier = {"SPDXRef-DOCUMENT"}, ["SPDXRef-DOCUMENT"]
    while frontier:
        here = frontier.pop()
        for a, kind, b in links:
            if a == here and b not in reached:
                reached.add(b)
                frontier.append(b)
    check("every package is reached from the document", set(packages_by_id) <= reached)

    program = "SPDXRef-Package-sweeplet"
    for path in packages:
        name = os.path.basename(path)
        described = [p for p in packages_by_id.values() if p.get("packageFileName") == name]
        check(f"it describes {name}, with its SHA-256, as holding sweeplet",
              len(described) == 1
              and described[0].get("checksums") == [{"algorithm": "SHA256",
                                                      "checksumValue": sha256(path)}]
              and ("SPDXRef-DOCUMENT", "DESCRIBES", described[0]["SPDXID"]) in links
              and (described[0]["SPDXID"], "CONTAINS", program) in links)
    linked = {b for a, kind, b in links if a == program and kind == "STATIC_LINK"}
    carried = {b for a, kind, b in links if a in linked and kind == "CONTAINS"}
    check(f"sweeplet links {len(linked)} libraries, which carry {len(carried)} more",
          bool(linked) and bool(carried))
    for identifier in sorted(linked | carried):
        package = packages_by_id[identifier]
        title = package["name"] + (" " + package["versionInfo"] if "versionInfo" in package else "")
        licence = package["licenseConcluded"]
        lines = notices.split("\n")
        found = [number for number, line in enumerate(lines)
                 if re.match(r"^ *" + re.escape(title) + r"(:|$)", line)]
        check(f"the notices name {title}, under {licence}",
              bool(found)
              and any(re.match(r"^ *Licence: " + re.escape(licence) + r"(;| \(|$)", line)
                      for line in lines[found[0] + 1:found[0] + 4]))
    return status()


if __name__ == "__main__":
    sys.exit(main())
