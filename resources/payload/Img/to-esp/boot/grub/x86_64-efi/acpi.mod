Keelview sample payload: placeholder boot loader module "acpi.mod".
