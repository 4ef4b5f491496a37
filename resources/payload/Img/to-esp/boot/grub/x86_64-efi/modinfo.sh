#!/bin/sh
# Keelview sample payload: placeholder build information of the boot loader modules.
grub_modinfo_target_cpu=x86_64
grub_modinfo_platform=efi
