Keelview sample payload: placeholder boot loader module "datehook.mod".
