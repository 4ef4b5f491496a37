Keelview sample payload: placeholder boot loader module "lsefimmap.mod".
