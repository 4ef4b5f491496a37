Keelview sample payload: placeholder boot loader module "cbmemc.mod".
