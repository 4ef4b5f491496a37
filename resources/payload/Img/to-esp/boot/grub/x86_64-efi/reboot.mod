Keelview sample payload: placeholder boot loader module "reboot.mod".
