Keelview sample payload: placeholder boot loader module "zfsinfo.mod".
