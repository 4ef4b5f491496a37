Keelview sample payload: placeholder boot loader module "part_msdos.mod".
