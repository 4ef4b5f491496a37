Keelview sample payload: placeholder boot loader module "nativedisk.mod".
