#!/usr/bin/env python3
"""Checks a winget manifest set as winget's community repository does: every file against
winget's own JSON schema for its type and version, starting with its schema line; the set
whole (version, defaultLocale, installer) and agreeing on its identity; no return code listed
twice. Prints each problem and exits 1 when there is one.

  check-winget-manifests.py MANIFEST_FOLDER SCHEMA_FOLDER [--as-version VERSION]
                            [--broken KIND --expect TEXT]

With --as-version the set is checked as if it declared that manifest version, so that one set
is shown valid for winget clients that read an older schema too. With --broken the set is first broken in the given way (see BREAKS), and the check passes only
when it finds a problem that starts with TEXT: so CI shows that a broken set fails."""
import argparse
import json
import pathlib
import sys

import jsonschema
import yaml

SET_TYPES = ("version", "defaultLocale", "installer")
IDENTITY = ("PackageIdentifier", "PackageVersion", "ManifestVersion")


def schema_line(manifest_type, version):
    return ("# yaml-language-server: $schema=https://aka.ms/winget-manifest."
            f"{manifest_type}.{version}.schema.json")


def load(folder):
    manifests = []
    for path in sorted(pathlib.Path(folder).glob("*.yaml")):
        text = path.read_text(encoding="utf-8")
        manifests.append({"name": path.name, "first_line": text.split("\n", 1)[0],
                          "document": yaml.safe_load(text)})
    return manifests


def schema_problems(manifest, schema_folder):
    document = manifest["document"]
    manifest_type = document.get("ManifestType")
    version = document.get("ManifestVersion")
    schema_file = (pathlib.Path(schema_folder) / str(version)
                   / f"manifest.{manifest_type}.{version}.json")
    if not schema_file.is_file():
        yield f"UnsupportedManifestVersion: {manifest['name']}: {manifest_type} {version}"
        return
    if manifest["first_line"] != schema_line(manifest_type, version):
        yield f"MissingSchemaLine: {manifest['name']}: {manifest['first_line']}"
    validator = jsonschema.Draft7Validator(json.loads(schema_file.read_text(encoding="utf-8")))
    for error in validator.iter_errors(document):
        path = "/".join(str(part) for part in error.absolute_path)
        yield f"SchemaValidation: {manifest['name']}: {path}: {error.message}"


def set_problems(manifests):
    by_type = {}
    for manifest in manifests:
        by_type.setdefault(manifest["document"].get("ManifestType"), []).append(manifest)
    for manifest_type in SET_TYPES:
        if len(by_type.get(manifest_type, [])) != 1:
            yield f"IncompleteMultiFileManifest: one {manifest_type} manifest expected"
    for field in IDENTITY:
        values = {str(manifest["document"].get(field)) for manifest in manifests}
        if len(values) > 1:
            yield f"InconsistentMultiFileManifestFieldValue: {field}: {sorted(values)}"
    if by_type.get("version") and by_type.get("defaultLocale"):
        default_locale = by_type["version"][0]["document"].get("DefaultLocale")
        if by_type["defaultLocale"][0]["document"].get("PackageLocale") != default_locale:
            yield f"InconsistentMultiFileManifestFieldValue: DefaultLocale {default_locale}"


# Installer-level fields override the manifest's own for that installer.
def return_code_problems(installer_manifest):
    document = installer_manifest["document"]
    for installer in document.get("Installers") or []:
        merged = {**document, **installer}
        success = list(merged.get("InstallerSuccessCodes") or [])
        expected = [code.get("InstallerReturnCode")
                    for code in merged.get("ExpectedReturnCodes") or []]
        seen = set()
        for code in success + expected:
            if code in seen:
                yield f"Duplicate installer return code: {code}"
            seen.add(code)


def problems(manifests, schema_folder):
    for manifest in manifests:
        yield from schema_problems(manifest, schema_folder)
    yield from set_problems(manifests)
    for manifest in manifests:
        if manifest["document"].get("ManifestType") == "installer":
            yield from return_code_problems(manifest)


def as_version(manifests, version):
    for manifest in manifests:
        manifest["document"]["ManifestVersion"] = version
        manifest["first_line"] = schema_line(manifest["document"].get("ManifestType"), version)
    return manifests


def installer_of(manifests):
    return next(m["document"] for m in manifests if m["document"]["ManifestType"] == "installer")


def lone_installer(manifests):
    return [m for m in manifests if m["document"]["ManifestType"] == "installer"]


def success_and_expected(manifests):
    installer_of(manifests).setdefault("InstallerSuccessCodes", []).append(3010)
    return manifests


def unknown_response(manifests):
    installer_of(manifests)["ExpectedReturnCodes"][0]["ReturnResponse"] = "restartNeeded"
    return manifests


def deprecated_version(manifests):
    for manifest in manifests:
        manifest["document"]["ManifestVersion"] = "1.6.0"
    return manifests


BREAKS = {
    "lone-installer": lone_installer,
    "success-and-expected": success_and_expected,
    "unknown-response": unknown_response,
    "deprecated-version": deprecated_version,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("manifests")
    parser.add_argument("schemas")
    parser.add_argument("--as-version")
    parser.add_argument("--broken", choices=sorted(BREAKS))
    parser.add_argument("--expect", default="")
    arguments = parser.parse_args()
    manifests = load(arguments.manifests)
    if arguments.as_version:
        manifests = as_version(manifests, arguments.as_version)
    if arguments.broken:
        manifests = BREAKS[arguments.broken](manifests)
    found = list(problems(manifests, arguments.schemas))
    for problem in found:
        print(problem)
    if arguments.broken:
        caught = any(problem.startswith(arguments.expect) for problem in found)
        print(f"{arguments.broken}: {'rejected' if caught else 'NOT rejected'} "
              f"({arguments.expect})")
        return 0 if caught else 1
    print(f"winget manifests: {len(found)} problem(s) in {len(manifests)} file(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
