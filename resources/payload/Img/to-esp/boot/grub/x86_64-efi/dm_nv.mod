Keelview sample payload: placeholder boot loader module "dm_nv.mod".
