Keelview sample payload: placeholder boot loader module "syslinuxcfg.mod".
